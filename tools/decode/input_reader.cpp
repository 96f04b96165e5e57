/*
 * Reads each input in turn and hands its bytes, in 256 KiB pieces, to a CDecodeRun that prints
 * records and errors. Read first registers the name in the shared CSeenOrders, so every input gets
 * a number and orders are known again across inputs. A folder goes to ReadMaildir, which reads
 * each message file as its own stream under that same number. Nothing more is read once output is
 * lost, and inputs that cannot be opened or read are reported on the error stream.
 */
#include "decode/input_reader.h"

#include "common/printable.h"
#include "decode/maildir_input.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Pieces of this size are read and decoded in turn.
constexpr std::size_t kPieceSize = 1 << 18;

// A size that cannot be found counts as 0 for the progress line instead of failing the read.
std::uint64_t SizeOf(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    return error ? 0 : size;
}

} // namespace

CInputReader::CInputReader(const DecodeOptions& options, std::ostream& out, std::ostream& errors,
                           CProgressLine& progress)
    : m_options(options), m_out(out), m_errors(errors), m_progress(progress) {}

InputRead CInputReader::Read(const std::string& name) {
    const std::uint32_t number = m_seen.AddInput(name);
    std::error_code status;
    // "-" is always standard input, even if a folder of that name exists.
    if (name != "-" && std::filesystem::is_directory(name, status)) {
        if (IsMaildir(name))
            return ReadMaildir(name, number);
        CannotRead(name, " (a folder, not a file or a Maildir)");
        return {};
    }
    InputRead result;
    std::string reason;
    m_progress.Start(name, name == "-" ? 0 : SizeOf(name));
    std::uint64_t done = 0;
    result.read = ReadStream(InputName{name, 0, {}}, number, result.tally, reason, done);
    m_progress.End();
    // Lost output is not a reading fault, so it adds no "cannot be read" line.
    if (!result.read && !result.tally.outputLost)
        CannotRead(name, reason);
    return result;
}

bool CInputReader::ReadStream(const InputName& input, std::uint32_t number, DecodeTally& tally,
                              std::string& reason, std::uint64_t& done) {
    const std::string path =
        input.file.empty() ? input.name : (std::filesystem::path(input.name) / input.file).string();
    std::ifstream file;
    if (path != "-") {
        // errno is cleared so an earlier value is not reported; when open sets none, EIO's message
        // is given.
        errno = 0;
        file.open(path, std::ios::binary);
        if (!file) {
            reason = ": " + std::generic_category().message(errno != 0 ? errno : EIO);
            return false;
        }
    }
    std::istream& in = path == "-" ? std::cin : file;
    CDecodeRun run(input, number, m_options, m_out, m_errors, m_seen);
    std::vector<char> piece(kPieceSize);
    // Once the output is lost there is no one to decode for.
    while (in && !run.OutputLost()) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // The last read returns fewer bytes, possibly 0, and they still reach the run before the
        // loop sees the end.
        run.Add(std::string_view(piece.data(), got));
        m_progress.Advance(done += got);
    }
    // A read that failed (not the end of the input) leaves the stream bad;
    // the messages before it have been decoded.
    tally = run.Finish();
    return !in.bad();
}

InputRead CInputReader::ReadMaildir(const std::string& name, std::uint32_t number) {
    std::error_code error;
    const std::vector<MaildirMessage> messages = MaildirMessages(name, error);
    if (error) {
        CannotRead(name, " (" + error.message() + ")");
        return {};
    }
    std::uint64_t total = 0;
    for (const MaildirMessage& message : messages)
        total += message.size;
    m_progress.Start(name, total);
    InputRead result{{}, true};
    std::uint64_t done = 0;
    // Message i is numbered i + 1 in MaildirMessages' order, and `done` runs across messages so
    // the progress line covers the folder's total. A message that fails is reported by its own
    // path, and the rest are still read.
    for (std::size_t i = 0; i < messages.size() && !result.tally.outputLost; ++i) {
        DecodeTally tally;
        std::string reason;
        const InputName input{name, static_cast<int>(i + 1), messages[i].file};
        if (!ReadStream(input, number, tally, reason, done)) {
            CannotRead((std::filesystem::path(name) / messages[i].file).string(), reason);
            result.read = false;
        }
        result.tally += tally;
    }
    m_progress.End();
    return result;
}

void CInputReader::CannotRead(const std::string& name, const std::string& reason) {
    m_errors << Printable("zelvo-decode: " + name + ": cannot be read" + reason) << '\n';
}
