/*
 * Parses untrusted XML by recursive descent over a view of the text, which shrinks from the front
 * as tokens are taken. Each element reads its own attributes and children, and a failure at any
 * level travels up as null or false, so the caller gets a complete tree or none. Depth and the
 * number of names are capped, which bounds the recursion and the size of the tree.
 */
#include "presets/StoredXml.h"

#include <charconv>

namespace quenza
{
namespace
{
// Our documents have two levels, and three names for each parameter.
constexpr int maxDepth = 16;
// Counted over the whole document, closing tags included.
constexpr int maxNames = 2000;

/** The character that "&name;" stands for, or 0. */
juce::juce_wchar characterNamed (std::string_view name)
{
    constexpr std::pair<std::string_view, char> entities[] {
        { "amp", '&' }, { "lt", '<' }, { "gt", '>' }, { "quot", '"' }, { "apos", '\'' }
    };

    for (const auto& [entity, character] : entities)
        if (name == entity)
            return static_cast<juce::juce_wchar> (character);

    // Stays 0 when from_chars finds no digits or a number too large, and 0 means no character.
    // "#65" and "#x41" both give "A".
    juce::uint32 code = 0;

    if (const auto isHex = name.starts_with ("#x"); name.starts_with ('#'))
        std::from_chars (name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);

    const auto character = static_cast<juce::juce_wchar> (code);
    return juce::CharPointer_UTF8::canRepresent (character) ? character : 0;
}

/** An ampersand that begins no reference stands for itself. */
juce::String unescape (std::string_view text)
{
    // Bounds the search for the semicolon, so that a long run of ampersands does not scan the rest
    // of the text each time.
    constexpr std::size_t longestReference = 16;
    juce::MemoryOutputStream result;

    for (; ! text.empty(); text.remove_prefix (1))
    {
        const auto end = text.front() == '&' ? text.substr (0, longestReference).find (';') : text.npos;

        if (const auto character = end != text.npos ? characterNamed (text.substr (1, end - 1)) : 0)
        {
            result.appendUTF8Char (character);
            // Leaves the semicolon for the loop's own step to remove. For "&amp;lt;" the result is
            // "&lt;": what a reference yields is not read again.
            text.remove_prefix (end);
        }
        else
        {
            result.writeByte (text.front());
        }
    }

    return result.toUTF8();
}

class Parser
{
public:
    explicit Parser (std::string_view text) : rest (text) {}

    std::unique_ptr<juce::XmlElement> readRoot()
    {
        if (! skipToTag())
            return nullptr;

        return readElement (1);
    }

private:
    // Expects the "<" to have been taken already. At the end of the text no token matches and
    // readAttribute fails, which ends the loop.
    std::unique_ptr<juce::XmlElement> readElement (int depth)
    {
        const auto tag = readName();

        if (tag.isEmpty() || depth > maxDepth)
            return nullptr;

        auto element = std::make_unique<juce::XmlElement> (tag);

        while (! skip ("/>"))
        {
            if (skip (">"))
            {
                if (! readChildren (*element, depth))
                    return nullptr;

                return element;
            }

            if (! readAttribute (*element))
                return nullptr;
        }

        return element;
    }

    bool readAttribute (juce::XmlElement& element)
    {
        const auto name = readName();

        if (name.isEmpty() || ! skip ("="))
            return false;

        // The value runs to the same kind of quote that opened it, so the other kind may stand
        // inside. It is unescaped only once its end is found, or a "&quot;" would cut it short.
        const auto value = skip ("\"") ? readUpTo ("\"") : skip ("'") ? readUpTo ("'") : std::nullopt;

        if (value)
            element.setAttribute (name, unescape (*value));

        return value.has_value();
    }

    // True only once a closing tag is reached. Text that ends before that, or a child that fails,
    // gives false, and readElement then drops the parent too.
    bool readChildren (juce::XmlElement& parent, int depth)
    {
        while (skipToTag())
        {
            if (skip ("/"))
                return readName().isNotEmpty() && skip (">");

            auto child = readElement (depth + 1);

            if (child == nullptr)
                break;

            parent.addChildElement (child.release());
        }

        return false;
    }

    /** Empty when there is none, or there have been too many. */
    juce::String readName()
    {
        constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_:0123456789-.";
        skipSpace();
        const auto name = rest.substr (0, rest.find_first_not_of (letters));
        rest.remove_prefix (name.size());

        const juce::String text (name.data(), name.size());
        // Rejected names count as well. Every caller takes the empty string as a failure, so
        // passing the limit stops the whole parse.
        return ++numNames <= maxNames && juce::XmlElement::isValidXmlName (text) ? text : juce::String();
    }

    /** Passes over text, comments and declarations, and the "<" after them. */
    bool skipToTag()
    {
        while (readUpTo ("<"))
        {
            const auto* end = skip ("!--") ? "-->" : skip ("?") ? "?>" : skip ("![CDATA[") ? "]]>" : nullptr;

            // A DOCTYPE ends up here too: readName then finds no name at the "!", and the document
            // is refused, so it cannot define entities of its own.
            if (end == nullptr)
                return true;

            if (! readUpTo (end))
                break;
        }

        return false;
    }

    std::optional<std::string_view> readUpTo (std::string_view end)
    {
        const auto length = rest.find (end);

        if (length == rest.npos)
            return std::nullopt;

        // The right-hand side is worked out from the old view, which exchange then returns: with
        // a"b and a quote as the end, the result is a and the rest is b. Without a match nothing
        // is consumed.
        return std::exchange (rest, rest.substr (length + end.size())).substr (0, length);
    }

    // Space before the token goes even when the token is not there. Space after it stays, which
    // keeps the leading blanks of an attribute's value.
    bool skip (std::string_view token)
    {
        skipSpace();
        const auto isThere = rest.starts_with (token);
        rest.remove_prefix (isThere ? token.size() : 0);
        return isThere;
    }

    // When only space is left the search gives npos, and removing more than the view holds is
    // undefined, hence the min.
    void skipSpace() { rest.remove_prefix (std::min (rest.find_first_not_of (" \t\r\n"), rest.size())); }

    // Points into the caller's text, which must outlive the parser.
    std::string_view rest;
    int numNames = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseStoredXml (const juce::String& text, juce::StringRef rootTag)
{
    auto xml = Parser (text.toRawUTF8()).readRoot();

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (rootTag))
        return nullptr;

    return xml;
}
} // namespace quenza
