// Small pieces the fuzz harnesses share: text from the input bytes, a private scratch folder, and a
// peer transport that answers every read from the input.
#ifndef KORVA_TESTS_FUZZ_FUZZSUPPORT_H
#define KORVA_TESTS_FUZZ_FUZZSUPPORT_H

#include "support/korva_wstring.h"

#include <thrift/transport/TVirtualTransport.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ZevoFuzz
{
// The bytes as UTF-8 text; invalid sequences become replacement characters, as from an application.
inline Korva::Support::korva_wstring Utf8Text(const uint8_t* in_data, size_t in_size)
{
    return Korva::Support::korva_wstring(in_data, static_cast<korva_int32>(in_size),
                                         Korva::Support::ENC_UTF8);
}

// A folder of this process's own, made once and left for the system to clean.
inline const std::string& ScratchFolder()
{
    static const std::string s_folder = []
    {
        char pattern[] = "/tmp/zevo-fuzz-XXXXXX";
        const char* folder = mkdtemp(pattern);
        if (folder == nullptr)
        {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::string(folder);
    }();
    return s_folder;
}

// Replaces the file's content with the input bytes.
inline void WriteFile(const std::string& in_path, const uint8_t* in_data, size_t in_size)
{
    FILE* file = std::fopen(in_path.c_str(), "wb");
    if (file == nullptr)
    {
        std::perror(in_path.c_str());
        std::abort();
    }
    if (in_size > 0 && std::fwrite(in_data, 1, in_size, file) != in_size)
    {
        std::abort();
    }
    std::fclose(file);
}

// Reads what the transport delivers, in pieces, until it delivers nothing or a bound is reached.
template <typename Transport> void ReadAll(Transport& io_transport)
{
    uint8_t buffer[512];
    for (int reads = 0; reads < 64; ++reads)
    {
        if (io_transport.read(buffer, sizeof(buffer)) == 0)
        {
            return;
        }
    }
}

// A peer whose every answer comes from the input, in order; what is written to it is dropped.
// Past the input's end a read returns 0, as a socket does once the peer has closed.
class InputPeer : public apache::thrift::transport::TVirtualTransport<InputPeer>
{
public:
    InputPeer(const uint8_t* in_data, size_t in_size) : m_data(in_data), m_size(in_size) {}

    bool isOpen() const override { return m_isOpen; }
    void open() override { m_isOpen = true; }
    void close() override { m_isOpen = false; }

    uint32_t read(uint8_t* out_buffer, uint32_t in_length)
    {
        const size_t count = std::min<size_t>(in_length, m_size - m_position);
        std::memcpy(out_buffer, m_data + m_position, count);
        m_position += count;
        return static_cast<uint32_t>(count);
    }

    void write(const uint8_t*, uint32_t) {}

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
    bool m_isOpen = false;
};
} // namespace ZevoFuzz

#endif
