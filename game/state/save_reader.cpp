#include "game/state/save_reader.h"

#include <charconv>
#include <unordered_set>

namespace game {
namespace {

// Deeper nesting than any value the game writes (a table of vectors is three levels) means damage;
// the limit keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 32;

struct ParseFailure {
    std::string reason;
    std::size_t offset;
};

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
    char peek() {
        skipSpace();
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    void expect(char c) {
        if (peek() != c || i_ >= s_.size()) fail(std::string("expected '") + c + "'");
        ++i_;
    }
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

    // Reads a string, undoing its escapes into `out`, or only checking them when `out` is null
    // (skipping is most of a read: every other member's value is passed over).
    void readStringInto(std::string* out) {
        expect('"');
        for (;;) {
            // Runs of plain characters are copied whole (raw control characters included).
            std::size_t run = i_;
            while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\\') ++i_;
            if (out) out->append(s_.substr(run, i_ - run));
            if (i_ >= s_.size()) fail("unterminated string");
            if (s_[i_++] == '"') return;
            if (i_ >= s_.size()) fail("unterminated escape");
            char e = s_[i_++];
            std::string scratch;
            std::string& to = out ? *out : scratch;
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
                        to += e;
                        to += s_[i_++];
                        to += s_[i_++];
                        break;
                    }
                    fail("unknown escape");
            }
        }
    }

    // A bare token: number, true, false, NaN, Infinity.
    std::string_view readBare() {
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
        expect('{');
        if (take('}')) return;
        do {
            std::string key = readString();
            expect(':');
            member(key);
        } while (take(','));
        expect('}');
    }

    void skipValue(int depth = 0) {
        if (depth > kMaxDepth) fail("nested too deeply");
        char c = peek();
        if (c == '"') { readStringInto(nullptr); return; }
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
            readStringInto(nullptr);
            expect(':');
            skipValue(depth + 1);
        } while (take(','));
        expect('}');
    }
    unsigned hex4() {
        if (i_ + 4 > s_.size()) fail("short \\u escape");
        unsigned v = 0;
        auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, v, 16);
        if (ec != std::errc() || end != s_.data() + i_ + 4) fail("bad \\u escape");
        i_ += 4;
        return v;
    }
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
    if (!token.empty() && token[0] == '+') {
        token.remove_prefix(1);
        if (token.empty() || token[0] == '-' || token[0] == '+') c.fail("bad sign");
    }
    return token;
}

template <typename T>
struct Read;

template <>
struct Read<std::int32_t> {
    static std::int32_t from(Cursor& c) {
        std::string_view t = dropPlus(c, c.readBare());
        std::int32_t v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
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
            if (table.contains(key)) c.fail("repeated table key '" + key + "'");
            table.set(key, Read<V>::from(c));
        });
        return table;
    }
};

std::string describe(const ParseFailure& f) { return f.reason + " at offset " + std::to_string(f.offset); }

}  // namespace

std::vector<SaveMember> readSaveMembers(std::string_view text) {
    std::vector<SaveMember> members;
    std::unordered_set<std::string> seen;
    try {
        Cursor c(text);
        c.readObject([&](const std::string& key) {
            SaveMember m{key, std::nullopt, {}};
            c.expect('{');
            std::string name = c.readString();
            if (name == "__type") {
                c.expect(':');
                m.typeTag = c.readString();
                c.expect(',');
                name = c.readString();
            }
            if (name != "value") c.fail("unexpected entry member '" + name + "'");
            c.expect(':');
            c.skipSpace();
            std::size_t from = c.offset();
            c.skipValue();
            m.valueText = std::string(c.slice(from));
            c.expect('}');
            if (seen.insert(m.key).second) members.push_back(std::move(m));
        });
        if (!c.atEnd()) c.fail("text after the closing '}'");
    } catch (const ParseFailure& f) {
        throw SaveUnreadableError("save text is not a save object: " + describe(f));
    }
    return members;
}

template <SaveType T>
T readSaveValue(std::string_view valueText) {
    try {
        Cursor c(valueText);
        T value = Read<T>::from(c);
        if (!c.atEnd()) c.fail("text after the value");
        return value;
    } catch (const ParseFailure& f) {
        throw SaveValueError(describe(f));
    }
}

#define GAME_SAVE_INSTANTIATE(T) template T readSaveValue<T>(std::string_view);
GAME_SAVE_TYPES(GAME_SAVE_INSTANTIATE)
#undef GAME_SAVE_INSTANTIATE

}  // namespace game
