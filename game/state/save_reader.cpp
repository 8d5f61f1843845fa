/*
 * Parses save text with a Cursor that moves forward over a borrowed string_view and throws
 * ParseFailure at the first fault. The skip methods find where keys and values end without judging
 * their content; the Read specializations then parse those spans, usually on a new Cursor.
 * readSaveMembers and readSaveTable first pass over a key and its value and only then parse them,
 * so a content fault is caught with the outer cursor already at the next separator. The public
 * functions turn a ParseFailure that reaches them into SaveUnreadableError or SaveValueError.
 */
#include "game/state/save_reader.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace game {
namespace {

// Deeper nesting than any value the game writes (a table of vectors is three levels) means damage;
// the limit keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 32;

// Internal to this file and not a std::exception, so a public function must catch it. The offset
// counts from the start of the text given to the Cursor that failed, which may be a single entry
// or value and not the whole file.
struct ParseFailure {
    std::string reason;
    std::size_t offset;
};

// Owns no text: the views it returns point into the caller's buffer and last only as long as it
// does. A failed call leaves the position wherever the fault was met.
class Cursor {
public:
    explicit Cursor(std::string_view text) : s_(text) {}

    [[noreturn]] void fail(const std::string& reason) const { throw ParseFailure{reason, i_}; }
    std::size_t offset() const { return i_; }
    bool atEnd() { skipSpace(); return i_ >= s_.size(); }
    std::string_view slice(std::size_t from) const { return s_.substr(from, i_ - from); }

    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    // The end of the text gives '\0', which a NUL byte in the text would give as well; expect and
    // take therefore test the position too.
    char peek() {
        skipSpace();
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    void expect(char c) {
        if (peek() != c || i_ >= s_.size()) fail(std::string("expected '") + c + "'");
        ++i_;
    }
    // Leading whitespace is consumed even when the answer is false.
    bool take(char c) {
        if (peek() != c || i_ >= s_.size()) return false;
        ++i_;
        return true;
    }

    std::string readString() {
        std::string out;
        readStringInto(&out);
        return out;
    }

    // Reads a string, undoing its escapes into `out`. Plain runs must be UTF-8 (raw control
    // characters included, as the writer leaves them).
    void readStringInto(std::string* out) {
        expect('"');
        for (;;) {
            // Whitespace is content inside a string, so nothing is skipped from here on. Each run
            // between escapes is checked as UTF-8 by itself; a backslash therefore cannot split a
            // multi-byte character.
            std::size_t run = i_;
            while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\\') ++i_;
            // Moves back to the start of the run so that the reported offset points there and not
            // at its end.
            if (!isUtf8(s_.substr(run, i_ - run))) { i_ = run; fail("string is not UTF-8"); }
            out->append(s_.substr(run, i_ - run));
            if (i_ >= s_.size()) fail("unterminated string");
            // Consumes the stopping character in either case: a quote ends the string, a backslash
            // leads into the escape below.
            if (s_[i_++] == '"') return;
            if (i_ >= s_.size()) fail("unterminated escape");
            char e = s_[i_++];
            std::string& to = *out;
            switch (e) {
                case 'b': to += '\b'; break;
                case 't': to += '\t'; break;
                case 'n': to += '\n'; break;
                case 'f': to += '\f'; break;
                case 'r': to += '\r'; break;
                case '"': case '/': case '\\': to += e; break;
                case 'u': appendUtf8(to, readCodePoint()); break;
                default:
                    // The typographic quotes U+201C and U+201D (E2 80 9C / 9D) are escaped whole.
                    if (static_cast<unsigned char>(e) == 0xE2 && i_ + 1 < s_.size() &&
                        static_cast<unsigned char>(s_[i_]) == 0x80 &&
                        (static_cast<unsigned char>(s_[i_ + 1]) == 0x9C || static_cast<unsigned char>(s_[i_ + 1]) == 0x9D)) {
                        // The first byte is already consumed as the escape character; the two that
                        // follow are copied here.
                        to += e;
                        to += s_[i_++];
                        to += s_[i_++];
                        break;
                    }
                    fail("unknown escape");
            }
        }
    }

    // Passes over a string by its layout alone: it ends at the first quote that no backslash
    // escapes. Its content is checked only when it is read.
    void skipString() {
        // A backslash takes the next character with it, so the quote in "a\"b" does not end the
        // string. readStringInto pairs them the same way and so finds the same end. A backslash as
        // the last character moves the position past the end, which is why the test below is >=
        // and not ==.
        expect('"');
        while (i_ < s_.size() && s_[i_] != '"') i_ += s_[i_] == '\\' ? 2 : 1;
        if (i_ >= s_.size()) fail("unterminated string");
        ++i_;
    }

    // A bare token: number, true, false, NaN, Infinity.
    std::string_view readBare() {
        // The token's spelling is not checked here: abc passes as a bare value and fails later,
        // when it is read as a type. An array fails at once, because '[' is a delimiter and leaves
        // the token empty.
        skipSpace();
        std::size_t from = i_;
        while (i_ < s_.size() && !isDelimiter(s_[i_])) ++i_;
        if (i_ == from) fail("expected a value");
        return s_.substr(from, i_ - from);
    }

    // Walks an object, calling `member(key)` with the cursor on the member's value; the callback
    // must consume the value.
    template <typename F>
    void readObject(F&& member) {
        // Repeated or unknown keys are left to the callback. A comma must be followed by another
        // member, so {"a":1,} fails when the next key is read.
        expect('{');
        if (take('}')) return;
        do {
            std::string key = readString();
            expect(':');
            member(key);
        } while (take(','));
        expect('}');
    }

    // Passes over a value by its layout alone (see skipString).
    void skipValue(int depth = 0) {
        // skipObject calls back with depth + 1, so this test bounds the recursion: a value at
        // depth 32 passes and one at depth 33 fails.
        if (depth > kMaxDepth) fail("nested too deeply");
        char c = peek();
        if (c == '"') { skipString(); return; }
        if (c == '{') { skipObject(depth); return; }
        readBare();
    }

private:
    static bool isDelimiter(char c) {
        switch (c) {
            case ' ': case '\t': case '\n': case '\r': case ',': case ':': case '{': case '}': case '[': case ']': case '"':
                return true;
            default:
                return false;
        }
    }
    void skipObject(int depth) {
        expect('{');
        if (take('}')) return;
        do {
            // Keys are passed over unread, so a bad escape in a nested key is no layout fault.
            skipString();
            expect(':');
            skipValue(depth + 1);
        } while (take(','));
        expect('}');
    }
    // Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points
    // beyond U+10FFFF.
    static bool isUtf8(std::string_view t) {
        for (std::size_t i = 0; i < t.size();) {
            const auto b = static_cast<unsigned char>(t[i]);
            if (b < 0x80) { ++i; continue; }
            std::size_t n;
            // Bounds for the first continuation byte; later ones may be 80 to BF. The narrower
            // ranges shut out what the lead byte alone cannot: after E0 and F0 overlong forms,
            // after ED the surrogates, after F4 code points above U+10FFFF. Lead bytes 80 to C1
            // and F5 upwards match no branch.
            unsigned char lo = 0x80, hi = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) n = 1;
            else if (b == 0xE0) { n = 2; lo = 0xA0; }
            else if (b == 0xED) { n = 2; hi = 0x9F; }
            else if (b >= 0xE1 && b <= 0xEF) n = 2;
            else if (b == 0xF0) { n = 3; lo = 0x90; }
            else if (b >= 0xF1 && b <= 0xF3) n = 3;
            else if (b == 0xF4) { n = 3; hi = 0x8F; }
            else return false;
            if (i + n >= t.size() + 0 && i + n > t.size() - 1 + 1) return false;
            for (std::size_t k = 1; k <= n; ++k) {
                const auto c = static_cast<unsigned char>(t[i + k]);
                if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return false;
            }
            i += n + 1;
        }
        return true;
    }
    unsigned hex4() {
        if (i_ + 4 > s_.size()) fail("short \\u escape");
        unsigned v = 0;
        // from_chars may stop early, as at the G in 12G4, so success also requires that all four
        // characters were used.
        auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, v, 16);
        if (ec != std::errc() || end != s_.data() + i_ + 4) fail("bad \\u escape");
        i_ += 4;
        return v;
    }
    // Joins a surrogate pair into one code point: D83D DE00 gives 10000 + (3D << 10) + 200 =
    // 1F600, all in hex. Half a pair is refused because it has no UTF-8 form.
    char32_t readCodePoint() {
        unsigned high = hex4();
        if (high >= 0xDC00 && high <= 0xDFFF) fail("lone low surrogate");
        if (high < 0xD800 || high > 0xDBFF) return high;
        if (i_ + 2 > s_.size() || s_[i_] != '\\' || s_[i_ + 1] != 'u') fail("lone high surrogate");
        i_ += 2;
        unsigned low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) fail("bad low surrogate");
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }
    // Each byte after the first carries six bits: 201C splits into 2, 00 and 1C and becomes E2 80
    // 9C. The caller passes no surrogates, since readCodePoint has refused or joined them.
    static void appendUtf8(std::string& out, char32_t cp) {
        auto put = [&](unsigned v) { out += static_cast<char>(v); };
        if (cp < 0x80) { put(cp); }
        else if (cp < 0x800) { put(0xC0 | (cp >> 6)); put(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) { put(0xE0 | (cp >> 12)); put(0x80 | ((cp >> 6) & 0x3F)); put(0x80 | (cp & 0x3F)); }
        else { put(0xF0 | (cp >> 18)); put(0x80 | ((cp >> 12) & 0x3F)); put(0x80 | ((cp >> 6) & 0x3F)); put(0x80 | (cp & 0x3F)); }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// A leading '+' is part of the invariant format but not of from_chars; a second sign is not.
std::string_view dropPlus(Cursor& c, std::string_view token) {
    // "+5" becomes "5". Without the second test "+-5" would lose its plus and read as -5.
    if (!token.empty() && token[0] == '+') {
        token.remove_prefix(1);
        if (token.empty() || token[0] == '-' || token[0] == '+') c.fail("bad sign");
    }
    return token;
}

// A specialization's from() consumes one value and leaves the cursor just behind it. Whether more
// text may follow is for the caller to decide, so the same code serves whole values and parts of
// vectors and tables.
template <typename T>
struct Read;

template <>
struct Read<std::int32_t> {
    static std::int32_t from(Cursor& c) {
        std::string_view t = dropPlus(c, c.readBare());
        std::int32_t v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // Tested before the general error so that an overflow such as 2147483648 gets its own
        // message. The end test below refuses "1.5", where parsing stops at the point.
        if (ec == std::errc::result_out_of_range) c.fail("integer out of range");
        if (ec != std::errc() || end != t.data() + t.size()) c.fail("not an integer");
        return v;
    }
};

template <>
struct Read<bool> {
    static bool from(Cursor& c) {
        std::string_view t = c.readBare();
        auto is = [&](std::string_view word) {
            if (t.size() != word.size()) return false;
            for (std::size_t i = 0; i < t.size(); ++i)
                if ((t[i] | 0x20) != word[i]) return false;
            return true;
        };
        if (is("true")) return true;
        if (is("false")) return false;
        c.fail("not a boolean");
    }
};

template <>
struct Read<float> {
    static float from(Cursor& c) {
        std::string_view t = dropPlus(c, c.readBare());
        float v = 0;
        // The general format takes both notations the writer uses, "0.01" and "1E-05", as well as
        // its "NaN" and "Infinity", and does not depend on the locale.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) c.fail("float out of range");
        if (ec != std::errc() || end != t.data() + t.size()) c.fail("not a float");
        return v;
    }
};

template <>
struct Read<std::string> {
    static std::string from(Cursor& c) { return c.readString(); }
};

// Reads an object of float members named by `names`, each exactly once, into `slots`.
template <std::size_t N>
void readFloatMembers(Cursor& c, const char* const (&names)[N], float* const (&slots)[N]) {
    // One flag per name, so members may come in any order. A repeat fails on the second sight, and
    // the check after the walk catches missing names; a normal return thus means that all slots
    // were written.
    bool seen[N] = {};
    c.readObject([&](const std::string& key) {
        for (std::size_t k = 0; k < N; ++k) {
            if (key != names[k]) continue;
            if (seen[k]) c.fail("repeated member '" + key + "'");
            seen[k] = true;
            *slots[k] = Read<float>::from(c);
            return;
        }
        c.fail("unexpected member '" + key + "'");
    });
    for (std::size_t k = 0; k < N; ++k)
        if (!seen[k]) c.fail(std::string("missing member '") + names[k] + "'");
}

template <>
struct Read<engine::Vector3> {
    static engine::Vector3 from(Cursor& c) {
        engine::Vector3 v;
        readFloatMembers(c, {"x", "y", "z"}, {&v.x, &v.y, &v.z});
        return v;
    }
};

template <>
struct Read<engine::Quaternion> {
    static engine::Quaternion from(Cursor& c) {
        engine::Quaternion q;
        readFloatMembers(c, {"x", "y", "z", "w"}, {&q.x, &q.y, &q.z, &q.w});
        return q;
    }
};

template <typename V>
struct Read<OrderedMap<V>> {
    static OrderedMap<V> from(Cursor& c) {
        OrderedMap<V> table;
        c.readObject([&](const std::string& key) {
            // Strict, unlike readSaveTable: a repeated key or one bad value fails the whole table.
            if (table.contains(key)) c.fail("repeated table key '" + key + "'");
            table.set(key, Read<V>::from(c));
        });
        return table;
    }
};

std::string describe(const ParseFailure& f) { return f.reason + " at offset " + std::to_string(f.offset); }

// The span a layout skip passed over, from where the cursor stood after any whitespace.
template <typename Skip>
std::string_view spanOf(Cursor& c, Skip&& skip) {
    // Skipping whitespace first makes the span start on the token itself. The skip functions stop
    // right behind their token, so the span has no whitespace at either end.
    c.skipSpace();
    const std::size_t from = c.offset();
    skip();
    return c.slice(from);
}

// A string's text read whole: escapes undone, UTF-8 checked.
std::string readWholeString(std::string_view quoted) {
    Cursor c(quoted);
    std::string s = c.readString();
    if (!c.atEnd()) c.fail("text after the string");
    return s;
}

// One member's entry object read into `m`: an optional "__type" string, then "value" and nothing
// else. Throws ParseFailure (offsets within the entry).
void readEntry(std::string_view entry, SaveMember& m) {
    Cursor c(entry);
    c.expect('{');
    std::string name = c.readString();
    // The tag is optional but must come first: an entry that has "value" before "__type" fails at
    // the closing brace.
    if (name == "__type") {
        c.expect(':');
        m.typeTag = c.readString();
        c.expect(',');
        name = c.readString();
    }
    if (name != "value") c.fail("unexpected entry member '" + name + "'");
    c.expect(':');
    // Copied as raw text, since the wanted type is not known yet; a value of the wrong type shows
    // up only when it is read as that type. The depth starts at 1 because the entry object around
    // it counts as level 0, as in the pass over the whole file.
    m.valueText = std::string(spanOf(c, [&] { c.skipValue(1); }));
    c.expect('}');
    if (!c.atEnd()) c.fail("text after the value");
}

// A value text read whole as V.
template <typename V>
V readWhole(std::string_view valueText) {
    // The end check refuses leftovers such as the second number in "1 2", which Read by itself
    // would leave unread.
    Cursor c(valueText);
    V value = Read<V>::from(c);
    if (!c.atEnd()) c.fail("text after the value");
    return value;
}

}  // namespace

// Each member is first cut out by layout and then parsed from its own span. Faults in the inner
// steps are stored in the member's problem; those of the outer cursor end the whole read.
std::vector<SaveMember> readSaveMembers(std::string_view text) {
    std::vector<SaveMember> members;
    std::unordered_set<std::string> seen;
    try {
        Cursor c(text);
        c.expect('{');
        if (!c.take('}')) {
            do {
                const std::string_view key = spanOf(c, [&] { c.skipString(); });
                c.expect(':');
                const std::string_view entry = spanOf(c, [&] { c.skipValue(); });
                SaveMember m;
                try {
                    m.key = readWholeString(key);
                } catch (const ParseFailure& f) {
                    m.key = std::string(key);
                    m.problem = "key does not read: " + describe(f);
                    members.push_back(std::move(m));
                    // In a do-while loop this jumps to the comma test, so the next member is still
                    // read. It also bypasses the duplicate check, so members with unreadable keys
                    // are all listed.
                    continue;
                }
                try {
                    readEntry(entry, m);
                } catch (const ParseFailure& f) {
                    // readEntry may have filled the tag or the value text before it failed, so
                    // both are cleared and no half-read entry is passed on.
                    m.typeTag.reset();
                    m.valueText.clear();
                    m.problem = "entry does not read: " + describe(f);
                }
                // Keys are compared with escapes undone, so "a\/b" repeats "a/b". The first member
                // wins even when its entry has a problem; a later readable one does not replace
                // it.
                if (seen.insert(m.key).second) members.push_back(std::move(m));
            } while (c.take(','));
            c.expect('}');
        }
        if (!c.atEnd()) c.fail("text after the closing '}'");
    } catch (const ParseFailure& f) {
        throw SaveUnreadableError("save text is not a save object: " + describe(f));
    }
    return members;
}

template <SaveScalar V>
SaveTableRead<V> readSaveTable(std::string_view valueText) {
    SaveTableRead<V> out;
    try {
        Cursor c(valueText);
        c.expect('{');
        if (!c.take('}')) {
            do {
                // Key and value are both passed over before either is parsed, so a failure below
                // leaves the cursor ready for the next comma.
                const std::string_view keyText = spanOf(c, [&] { c.skipString(); });
                c.expect(':');
                const std::string_view value = spanOf(c, [&] { c.skipValue(1); });
                std::string key;
                try {
                    key = readWholeString(keyText);
                } catch (const ParseFailure&) {
                    // An unreadable key has no name to put in the failed list, so it is only
                    // counted.
                    ++out.lostKeys;
                    continue;
                }
                // A key that stands twice keeps its first value, but the table did not read whole.
                if (out.entries.contains(key) || std::find(out.failed.begin(), out.failed.end(), key) != out.failed.end()) {
                    // If the first value failed, a later readable one is not taken in its place. A
                    // key can stand in both entries and failed, and three occurrences list it
                    // twice in failed.
                    out.failed.push_back(key);
                    continue;
                }
                try {
                    out.entries.set(key, readWhole<V>(value));
                } catch (const ParseFailure&) {
                    out.failed.push_back(key);
                }
            } while (c.take(','));
            c.expect('}');
        }
        if (!c.atEnd()) c.fail("text after the value");
    } catch (const ParseFailure& f) {
        // Only layout faults of the table text arrive here, such as a missing ':' or a text that
        // is no object; faults in single keys or values were caught in the loop.
        throw SaveValueError(describe(f));
    }
    return out;
}

// This list is written out by hand, so a new scalar type needs a line here before other files can
// link readSaveTable for it.
#define GAME_SAVE_INSTANTIATE_TABLE(V) template SaveTableRead<V> readSaveTable<V>(std::string_view);
GAME_SAVE_INSTANTIATE_TABLE(std::int32_t)
GAME_SAVE_INSTANTIATE_TABLE(bool)
GAME_SAVE_INSTANTIATE_TABLE(float)
GAME_SAVE_INSTANTIATE_TABLE(std::string)
GAME_SAVE_INSTANTIATE_TABLE(engine::Vector3)
GAME_SAVE_INSTANTIATE_TABLE(engine::Quaternion)
#undef GAME_SAVE_INSTANTIATE_TABLE

template <SaveType T>
T readSaveValue(std::string_view valueText) {
    try {
        // All or nothing: the first fault in the value, even deep in a table, ends the read with
        // SaveValueError.
        return readWhole<T>(valueText);
    } catch (const ParseFailure& f) {
        throw SaveValueError(describe(f));
    }
}

#define GAME_SAVE_INSTANTIATE(T) template T readSaveValue<T>(std::string_view);
GAME_SAVE_TYPES(GAME_SAVE_INSTANTIATE)
#undef GAME_SAVE_INSTANTIATE

}  // namespace game
