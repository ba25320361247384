/*
 * Turns a Run into JSON text and reads such text back. Loading takes two calls: readRunFile
 * fetches the bytes, then parseRunFile checks size, encoding and JSON syntax before readRun checks
 * keys and values. The helpers below readRun's level report a problem by throwing Rejected, which
 * parseRunFile turns into a RunFileError, so that no half-read run reaches the caller. Unknown
 * keys and a higher version number do not stop the reading; they only add notices.
 */
#include "records/run_file.h"

#include "sheet/element_table.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

namespace ionvale::records {

namespace {

using Json = nlohmann::ordered_json;

// This one key both marks the file as a run file and holds its version number.
constexpr std::string_view formatKey = "ionvale run";

// Thrown by reject and caught in parseRunFile. The message has no capital and no full stop, as
// parseRunFile adds both.
struct Rejected {
    std::string message;
};

[[noreturn]] void reject(std::string message) {
    throw Rejected{std::move(message)};
}

// The length of a valid UTF-8 sequence starting at text[i], or 0.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // fail every range test below.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 only codes
    // beyond 0x10FFFF. minimum is the smallest code that needs the length.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, minimum = 0x10000;
    else
        return 0;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9 the lead gives 3, and 3 << 6 | 0x29 makes 0xE9.
    unsigned code = lead & (0x7F >> length);
    for (std::size_t n = 1; n < length; ++n) {
        if (i + n >= text.size())
            return 0;
        if ((byte(i + n) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + n) & 0x3F);
    }
    // Refuses what the byte patterns alone let through: E0 80 80 decodes to 0, below 0x800, and ED
    // A0 80 to the surrogate 0xD800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// A NUL byte is valid UTF-8 but is refused here too. Empty text passes and fails later, in the
// JSON parser.
bool isText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\0')
            return false;
        const std::size_t length = utf8Length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// Counts the line breaks before the offset, so an error on the first line gives 1. The clamp is
// needed because the parser's position can lie past the end when the text stops too early.
std::size_t lineOf(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + byte, '\n'));
}

// path is the full name for the message, such as "elements.Element1.row", while key is looked up
// in object alone. The result refers into object and is valid only as long as that lives.
const Json& member(const Json& object, std::string_view key, std::string_view path) {
    const auto found = object.find(key);
    if (found == object.end())
        reject("the key \"" + std::string(path) + "\" is missing");
    return *found;
}

const Json& objectAt(const Json& object, std::string_view key, std::string_view path) {
    const Json& value = member(object, key, path);
    if (!value.is_object())
        reject("\"" + std::string(path) + "\" must be an object ({ ... })");
    return value;
}

std::string textAt(const Json& object, std::string_view key, const std::string& path) {
    const Json& value = member(object, key, path);
    if (!value.is_string())
        reject("\"" + path + "\" must be a text in double quotes");
    return value.get<std::string>();
}

// path is put straight before the key, so it must end in a dot or be empty for the top level.
void noticeUnknownKeys(const Json& object, const std::vector<std::string_view>& known,
                       std::string_view path, std::vector<std::string>& notices) {
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            notices.push_back("Ignored the key \"" + std::string(path) + key +
                              "\", which this version does not know.");
}

std::vector<std::string_view> namesOf(std::span<const Field> fields) {
    std::vector<std::string_view> names;
    names.reserve(fields.size());
    for (Field field : fields)
        names.push_back(nameOf(field));
    return names;
}

// Reads one picker's entry. Its text is required even without a row and is not compared with the
// table, since it may have been typed over.
ElementChoice readElement(const Json& elements, Field picker, std::vector<std::string>& notices) {
    const std::string path = "elements." + std::string(nameOf(picker));
    const Json& entry = objectAt(elements, nameOf(picker), path);
    noticeUnknownKeys(entry, {"row", "name", "text"}, path + ".", notices);
    ElementChoice choice;
    choice.text = textAt(entry, "text", path + ".text");
    const Json& row = member(entry, "row", path + ".row");
    // A null row leaves choice.row at -1, and then no name is needed.
    if (row.is_null())
        return choice;
    // The type is tested first because get on a text would throw a Json exception, which the try
    // around readRun does not catch. The upper bound keeps the index into elementTable valid.
    if (!row.is_number_integer() || row.get<long long>() < 0 ||
        row.get<long long>() >= static_cast<long long>(elementCount))
        reject("\"" + path + ".row\" must be a row of the element table, 0 to " +
               std::to_string(elementCount - 1) + ", or null");
    choice.row = static_cast<int>(row.get<long long>());
    // The name guards against a table whose rows moved: a row is taken only under its name.
    const std::string name = textAt(entry, "name", path + ".name");
    const std::string_view expected = elementTable[static_cast<std::size_t>(choice.row)].name;
    if (name != expected)
        reject("\"" + path + ".name\" is \"" + name + "\", but row " + std::to_string(choice.row) +
               " of the element table is \"" + std::string(expected) + "\"");
    return choice;
}

// Builds the run from parsed JSON, stopping at the first problem. The marker key is tested first,
// so that unrelated JSON is reported as such and not as a run file with a key missing.
ParsedRun readRun(const Json& root) {
    ParsedRun parsed;
    if (!root.is_object() || !root.contains(formatKey))
        reject("this is not an Ionvale run file: the key \"ionvale run\" is missing");
    // The lookup relies on the contains test above: operator[] on a const object must not be given
    // a missing key.
    const Json& version = root[std::string(formatKey)];
    if (!version.is_number_integer() || version.get<long long>() < 1)
        reject("\"ionvale run\" must be the file's version, a whole number from 1");
    // A higher version is still read, but the keys required below must be there in the known form.
    if (version.get<long long>() > runFileVersion)
        parsed.notices.push_back("The file was written by a newer version of Ionvale (run file "
                                 "version " +
                                 std::to_string(version.get<long long>()) +
                                 "); what this version knows of it was read.");
    noticeUnknownKeys(root, {formatKey, "program", "elements", "inputs", "results"}, "",
                      parsed.notices);

    const Json& elements = objectAt(root, "elements", "elements");
    noticeUnknownKeys(elements, {"Element1", "Element2", "Element3"}, "elements.", parsed.notices);
    for (std::size_t k = 0; k < parsed.run.elements.size(); ++k)
        parsed.run.elements[k] = readElement(elements, elementColumns[k].element, parsed.notices);

    const Json& inputs = objectAt(root, "inputs", "inputs");
    noticeUnknownKeys(inputs, namesOf(runInputFields), "inputs.", parsed.notices);
    for (std::size_t i = 0; i < runInputFields.size(); ++i) {
        const std::string_view name = nameOf(runInputFields[i]);
        parsed.run.inputs[i] = textAt(inputs, name, "inputs." + std::string(name));
    }

    // Results may be left out as a whole, which leaves run.results unset. Once the key is there,
    // each result field must be present as a text, even an empty one.
    if (root.contains("results")) {
        const Json& results = objectAt(root, "results", "results");
        noticeUnknownKeys(results, namesOf(runResultFields), "results.", parsed.notices);
        std::array<std::string, runResultCount> texts;
        for (std::size_t i = 0; i < runResultCount; ++i) {
            const std::string_view name = nameOf(runResultFields[i]);
            texts[i] = textAt(results, name, "results." + std::string(name));
        }
        parsed.run.results = std::move(texts);
    }
    return parsed;
}

} // namespace

// Writes the layout that readRun expects. The ordered Json type keeps the keys in the order they
// are added here, with the marker key first.
std::string runFileText(const Run& run, std::string_view programVersion) {
    Json root;
    root[std::string(formatKey)] = runFileVersion;
    root["program"] = "Ionvale " + std::string(programVersion);
    Json elements = Json::object();
    for (std::size_t k = 0; k < run.elements.size(); ++k) {
        const ElementChoice& choice = run.elements[k];
        Json entry;
        // The name is stored beside the row because readElement compares the two. Row -1 becomes
        // null and gets no name; at() throws for a row beyond the table.
        if (choice.row >= 0) {
            entry["row"] = choice.row;
            entry["name"] = std::string(elementTable.at(static_cast<std::size_t>(choice.row)).name);
        } else {
            entry["row"] = nullptr;
        }
        entry["text"] = choice.text;
        elements[std::string(nameOf(elementColumns[k].element))] = std::move(entry);
    }
    root["elements"] = std::move(elements);
    Json inputs = Json::object();
    for (std::size_t i = 0; i < runInputFields.size(); ++i)
        inputs[std::string(nameOf(runInputFields[i]))] = run.inputs[i];
    root["inputs"] = std::move(inputs);
    // A run without results gets no such key, so reading it back leaves results unset too, not
    // filled with empty texts.
    if (run.results) {
        Json results = Json::object();
        for (std::size_t i = 0; i < runResultCount; ++i)
            results[std::string(nameOf(runResultFields[i]))] = (*run.results)[i];
        root["results"] = std::move(results);
    }
    // Texts that are not UTF-8 (a paste of foreign bytes) are kept as U+FFFD rather than
    // making the file unreadable.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<std::string, RunFileError> readRunFile(const std::filesystem::path& path) {
    // A FIFO or a device is refused before it is opened: opening a FIFO waits for a writer.
    std::error_code error;
    // A path that does not exist passes the next test, so that the failed open below supplies the
    // reason.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return RunFileError{"is not a run file: it is not a regular file."};
    // The streams keep no reason of their own; the system's is in errno.
    const auto unreadable = [] {
        return RunFileError{"cannot be read: " +
                            std::generic_category().message(errno != 0 ? errno : EIO)};
    };
    // Cleared so that a value left by an earlier call is not reported as the reason; if it stays
    // 0, the message falls back to EIO.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return unreadable();
    // One byte beyond the limit is enough for parseRunFile to refuse a larger file.
    std::string text(maxRunFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case; only
    // bad() means a read error. gcount then gives the length really read.
    if (file.bad())
        return unreadable();
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// The cheap size test comes first, and the encoding is checked before parsing, so that a binary
// file is named as such instead of giving a syntax error.
std::variant<ParsedRun, RunFileError> parseRunFile(std::string_view text) {
    if (text.size() > maxRunFileBytes)
        return RunFileError{"The file is larger than a run file can be (" +
                            std::to_string(maxRunFileBytes / 1024) + " KB)."};
    if (!isText(text))
        return RunFileError{"The file is not UTF-8 text: it is not a run file."};
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // an editor's byte order mark
    Json root;
    try {
        // parse_error must be caught before its base class Json::exception. error.byte counts
        // within text after the mark is removed, so lineOf gets that same view.
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        const std::string what = error.what();
        // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, ...".
        const std::size_t at = what.find("parse error");
        return RunFileError{"Line " + std::to_string(lineOf(text, error.byte)) +
                            ": the file is not a run file (" +
                            (at == std::string::npos ? what : what.substr(at)) + ")."};
    } catch (const Json::exception&) {
        // Out of range, as a number of 400 digits is.
        return RunFileError{"The file is not a run file: it holds a number beyond range."};
    }
    try {
        return readRun(root);
    } catch (const Rejected& rejected) {
        std::string message = rejected.message;
        // Messages that start with a quoted key stay as they are, since toupper leaves a quotation
        // mark unchanged.
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
        return RunFileError{message + "."};
    }
}

} // namespace ionvale::records
