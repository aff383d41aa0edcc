// Pieces of connection-string text picked by a small seeded generator, for tests over generated
// strings: the same seed gives the same strings on every run, so a failure names one to replay.
#ifndef ZEVO_TESTS_ODBC_GENERATEDCONNECTIONTEXT_H
#define ZEVO_TESTS_ODBC_GENERATEDCONNECTIONTEXT_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GeneratedConnectionText
{
public:
    GeneratedConnectionText(std::uint32_t in_seed, std::vector<std::string> in_pieces)
        : m_seed(in_seed), m_pieces(std::move(in_pieces))
    {
    }

    // A number below in_bound.
    std::uint32_t Next(std::uint32_t in_bound)
    {
        m_seed = m_seed * 1103515245u + 12345u;
        return (m_seed >> 16) % in_bound;
    }

    // Up to in_most pieces, none at all too.
    std::string Text(std::uint32_t in_most)
    {
        std::string result;
        for (std::uint32_t i = Next(in_most + 1); i > 0; --i)
        {
            result += m_pieces[Next(static_cast<std::uint32_t>(m_pieces.size()))];
        }
        return result;
    }

    // The rest of an entry after its key: "=", a value of up to in_most pieces, braced or not, up
    // to one piece on either side of it, and ";". One pick a statement, so that every compiler
    // picks in the same order.
    std::string ValuePart(std::uint32_t in_most)
    {
        std::string part = "=";
        part += Text(1);
        const bool isBraced = 0 == Next(2);
        part += isBraced ? "{" : "";
        part += Text(in_most);
        part += isBraced ? "}" : "";
        part += Text(1);
        part += ";";
        return part;
    }

private:
    std::uint32_t m_seed;
    std::vector<std::string> m_pieces;
};

#endif
