/*
 * Produces varied text that is the same for a given size and seed. One CGenerator is seeded once;
 * it first builds a lexicon of 6000 words from syllables and then draws every sentence. Because
 * every draw comes from that one stream in a fixed order, the same size and seed always give the
 * same bytes. Each word comes half the time from the common words and half the time from the
 * lexicon, with both picks skewed toward the start of their list. Sentences are appended until the
 * size is reached, and then the text is cut to that size.
 */
#include "bench_text.h"

#include <string>
#include <vector>

namespace {

// Frequent words of order forms and letters, in English and French.
const char* const kCommonWords[] = {
    "the",       "order",    "licence",   "and",      "of",        "to",       "for",
    "a",         "product",  "catalogue", "price",    "delivery",  "package",  "customer",
    "with",      "in",       "is",        "on",       "your",      "software", "update",
    "network",   "users",    "office",    "contacts", "letters",   "accounts", "version",
    "manual",    "sent",     "by",        "post",     "la",        "le",       "les",
    "des",       "commande", "produit",   "prix",     "livraison", "frais",    "de",
    "port",      "et",       "emballage", "logiciel", "mise",      "\xE0",     "jour",
    "r\xE9seau", "rue",      "place",     "avenue",   "Lyon",      "Paris",    "France",
    "EUR",       "merci",    "pour",      "votre",    "thank",     "you",      "please",
    "send",      "email",    "data",      "serial",   "number",    "date",     "comments",
    "quantity",  "total"};
constexpr std::size_t kCommonCount = sizeof(kCommonWords) / sizeof(kCommonWords[0]);

// Syllables from which the rarer words are made, so that the text has the
// large vocabulary of real prose.
const char* const kSyllables[] = {
    "ba", "be",   "bi",   "bo",   "ca",  "ce",  "ci",  "co", "da", "de", "di",  "do",
    "fa", "fe",   "fi",   "ga",   "ge",  "gi",  "la",  "le", "li", "lo", "ma",  "me",
    "mi", "mo",   "na",   "ne",   "ni",  "no",  "pa",  "pe", "pi", "po", "ra",  "re",
    "ri", "ro",   "sa",   "se",   "si",  "so",  "ta",  "te", "ti", "to", "va",  "ve",
    "vi", "tion", "ment", "ique", "eur", "ent", "ant", "er", "es", "on", "\xE9"};
constexpr std::uint32_t kSyllableCount = sizeof(kSyllables) / sizeof(kSyllables[0]);
constexpr std::uint32_t kLexiconSize = 6000;

class CGenerator {
public:
    // Seed 0 gives state 1. xorshift needs a nonzero state, because zero shifts and XORs to zero
    // forever.
    explicit CGenerator(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // xorshift32: small, fast and identical everywhere.
    std::uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Returns 0 to n - 1 by taking the remainder; n must be above 0.
    std::uint32_t Below(std::uint32_t n) { return Next() % n; }
    // Small values far more often than large ones, as word frequencies go.
    std::uint32_t Skewed(std::uint32_t n) { return Below(Below(Below(n) + 1) + 1); }

private:
    std::uint32_t m_state;
};

std::vector<std::string> MakeLexicon(CGenerator& random) {
    std::vector<std::string> lexicon;
    lexicon.reserve(kLexiconSize);
    for (std::uint32_t i = 0; i < kLexiconSize; ++i) {
        std::string word;
        // Each word has one to four syllables, and the lexicon may hold the same word twice.
        for (std::uint32_t s = 1 + random.Below(4); s > 0; --s)
            word += kSyllables[random.Below(kSyllableCount)];
        lexicon.push_back(word);
    }
    return lexicon;
}

std::string PickWord(CGenerator& random, const std::vector<std::string>& lexicon) {
    if (random.Below(2) == 0)
        return kCommonWords[random.Skewed(kCommonCount)];
    return lexicon[random.Skewed(kLexiconSize)];
}

void AppendSentence(std::string& text, CGenerator& random,
                    const std::vector<std::string>& lexicon) {
    // A sentence has 4 to 17 words.
    const std::uint32_t words = 4 + random.Below(14);
    for (std::uint32_t i = 0; i < words; ++i) {
        std::string word = PickWord(random, lexicon);
        // Only a first letter in plain ASCII a to z is capitalised; a word that starts with a byte
        // at or above 0x80 is left as it is.
        if (i == 0 && word[0] >= 'a' && word[0] <= 'z')
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        text += word;
        // One word in nine is followed by a number from 0 to 99999.
        if (random.Below(9) == 0)
            text += " " + std::to_string(random.Below(100000));
        if (i + 1 < words)
            text += random.Below(12) == 0 ? ", " : " ";
    }
    // One sentence in six ends its line with CR LF; the others go on with a space.
    text += random.Below(6) == 0 ? ".\r\n" : ". ";
}

} // namespace

std::string MakeBenchText(std::size_t size, std::uint32_t seed) {
    CGenerator random(seed);
    const std::vector<std::string> lexicon = MakeLexicon(random);
    std::string text;
    // The extra 256 bytes leave room for the last sentence to overshoot before the resize.
    text.reserve(size + 256);
    while (text.size() < size)
        AppendSentence(text, random, lexicon);
    // The cut can fall inside a word or between the CR and the LF.
    text.resize(size);
    return text;
}
