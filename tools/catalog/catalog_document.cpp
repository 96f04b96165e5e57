/*
 * Parses a catalogue JSON document with nlohmann's ordered_json and rejects any document in which
 * one object names a field twice. LineCountingIterator feeds the parser byte by byte and raises a
 * shared counter at each newline. DuplicateFieldFinder reads that same counter through a reference
 * and follows the parser's callback events, keeping a stack of open objects and lists so that a
 * repeated key can be placed and given a line. ParseCatalogDocument joins the two. It turns a
 * parse exception into its message without the bracketed identifier; otherwise it reports the
 * first duplicate found.
 */
#include "catalog/catalog_document.h"

#include <cstddef>
#include <iterator>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// Walks the bytes for the parser and counts the lines it has read, so that a
// field met during the parse can be placed.
class LineCountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Copies share the one counter, so the begin and end iterators and the parser's copies all
    // count into the same line variable.
    LineCountingIterator(const char* at, std::size_t* line) : m_at(at), m_line(line) {}

    reference operator*() const { return *m_at; }
    LineCountingIterator& operator++() {
        // The counter rises when a newline is stepped past, so it counts the newlines consumed and
        // stays 0-based.
        if (*m_at == '\n')
            ++*m_line;
        ++m_at;
        return *this;
    }
    LineCountingIterator operator++(int) {
        LineCountingIterator before = *this;
        ++*this;
        return before;
    }
    // Only the position is compared, so begin and end meet when the bytes run out.
    bool operator==(const LineCountingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const LineCountingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    std::size_t* m_line;
};

// Follows the parser through objects and lists and notes the first field
// that an object names twice.
class DuplicateFieldFinder {
public:
    // Holds a reference to the counter, which must outlive the finder.
    explicit DuplicateFieldFinder(const std::size_t& line) : m_line(line) {}

    // Always returning true keeps each parsed value, so the callback only observes.
    bool Event(nlohmann::json::parse_event_t event, const Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // A nested object or list counts as an element of the enclosing list before its own
            // level is pushed.
            CountElement();
            m_levels.push_back({event == Event::array_start, 0, {}, {}});
            break;
        case Event::object_end:
        case Event::array_end:
            m_levels.pop_back();
            break;
        case Event::key:
            Key(parsed.get<std::string>());
            break;
        case Event::value:
            CountElement();
            break;
        }
        return true;
    }

    const std::string& Problem() const { return m_problem; }

private:
    struct Level {
        bool isList;
        // After the first element begins this is 1, so the current element's index is elements −
        // 1.
        std::size_t elements; // in a list: how many have begun
        std::set<std::string> keys;
        std::string key; // in an object: the field being read
    };

    void CountElement() {
        if (!m_levels.empty() && m_levels.back().isList)
            ++m_levels.back().elements;
    }

    void Key(const std::string& key) {
        Level& level = m_levels.back();
        level.key = key;
        if (!level.keys.insert(key).second && m_problem.empty())
            m_problem = Place() + "field \"" + key + "\": appears again at line " +
                        std::to_string(m_line + 1) + "; each field may appear only once";
    }

    // "product 3: " inside the product list, a JSON pointer deeper down.
    std::string Place() const {
        std::vector<std::string> steps;
        // The innermost level, the object the key belongs to, is skipped. Each outer list
        // contributes its current element's index, and each outer object contributes the field
        // being read.
        for (std::size_t index = 0; index + 1 < m_levels.size(); ++index)
            steps.push_back(m_levels[index].isList ? std::to_string(m_levels[index].elements - 1)
                                                   : m_levels[index].key);
        if (steps.empty())
            return "";
        // For example, a repeat inside the third product gives steps "products" and "2", which
        // become "product 3: ". A repeat inside a "header" object gives "in /header: ", and a
        // repeat at the top level gives no place.
        if (steps.size() == 2 && steps[0] == "products")
            return "product " + std::to_string(std::stoul(steps[1]) + 1) + ": ";
        std::string pointer;
        for (const std::string& step : steps)
            pointer += "/" + step;
        return "in " + pointer + ": ";
    }

    const std::size_t& m_line;
    std::vector<Level> m_levels;
    std::string m_problem;
};

// nlohmann's messages start with a bracketed identifier the vendor needs not see.
std::string WithoutExceptionId(const std::string& message) {
    // The message is cut after the first "] "; a message without one is returned whole.
    const auto end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

} // namespace

bool ParseCatalogDocument(const std::vector<std::uint8_t>& bytes, Json& document,
                          std::string& error) {
    std::size_t line = 0;
    // The line is declared before the finder because the finder keeps a reference to it.
    DuplicateFieldFinder finder(line);
    const char* text = reinterpret_cast<const char*>(bytes.data());
    try {
        // The depth argument is unused; each event goes to the finder while parsing runs.
        document = Json::parse(LineCountingIterator(text, &line),
                               LineCountingIterator(text + bytes.size(), &line),
                               [&finder](int, nlohmann::json::parse_event_t event, Json& parsed) {
                                   return finder.Event(event, parsed);
                               });
    } catch (const nlohmann::json::exception& failure) {
        // A syntax error takes precedence over any duplicate already noted.
        error = WithoutExceptionId(failure.what());
        return false;
    }
    // The document is filled even when a duplicate is found, but the return value is then false.
    error = finder.Problem();
    return error.empty();
}
