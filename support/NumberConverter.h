// Conversions between numbers and decimal text, independent of any locale.
#ifndef KORVA_SUPPORT_NUMBERCONVERTER_H
#define KORVA_SUPPORT_NUMBERCONVERTER_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva::Support
{

// Texts of the floating-point values that have no digits.
extern const std::string NAN_STR;
extern const std::string POS_INF_STR;
extern const std::string NEG_INF_STR;
extern const korva_wstring NAN_WSTR;
extern const korva_wstring POS_INF_WSTR;
extern const korva_wstring NEG_INF_WSTR;
extern const korva_wstring EMPTY_WSTR;

// Parses the decimal integer text that ends at its first NUL byte; strict requires the whole text.
template <typename T> T StringToInteger(const char* in_text, bool in_strict);

// Parses exactly in_length bytes of decimal integer text; a NUL byte among them is a non-digit.
template <typename T> T StringToInteger(const char* in_text, unsigned int in_length, bool in_strict);

// Number to decimal text and back. Stateless; every operation is static.
class NumberConverter
{
public:
    NumberConverter() = delete;

    // --- Text to integer. Strict: the whole text must be a number; lax: the leading number is taken.

    static korva_uint8 ConvertStringToUInt8(const char* in_text, bool in_strict);
    static korva_uint8 ConvertStringToUInt8(const char* in_text, unsigned int in_length, bool in_strict);
    static korva_uint8 ConvertStringToUInt8(const std::string& in_text, bool in_strict);
    static korva_uint8 ConvertWStringToUInt8(const korva_wstring& in_text, bool in_strict);

    static char ConvertStringToInt8(const char* in_text, bool in_strict);
    static char ConvertStringToInt8(const char* in_text, unsigned int in_length, bool in_strict);
    static char ConvertStringToInt8(const std::string& in_text, bool in_strict);
    static char ConvertWStringToInt8(const korva_wstring& in_text, bool in_strict);

    static korva_uint16 ConvertStringToUInt16(const char* in_text, bool in_strict);
    static korva_uint16 ConvertStringToUInt16(const char* in_text, unsigned int in_length, bool in_strict);
    static korva_uint16 ConvertStringToUInt16(const std::string& in_text, bool in_strict);
    static korva_uint16 ConvertWStringToUInt16(const korva_wstring& in_text, bool in_strict);

    static korva_int16 ConvertStringToInt16(const char* in_text, bool in_strict);
    static korva_int16 ConvertStringToInt16(const char* in_text, unsigned int in_length, bool in_strict);
    static korva_int16 ConvertStringToInt16(const std::string& in_text, bool in_strict);
    static korva_int16 ConvertWStringToInt16(const korva_wstring& in_text, bool in_strict);

    static korva_uint32 ConvertStringToUInt32(const char* in_text, bool in_strict);
    static korva_uint32 ConvertStringToUInt32(const char* in_text, unsigned int in_length, bool in_strict);
    static korva_uint32 ConvertStringToUInt32(const std::string& in_text, bool in_strict);
    static korva_uint32 ConvertWStringToUInt32(const korva_wstring& in_text, bool in_strict);

    static korva_int32 ConvertStringToInt32(const char* in_text, bool in_strict);
    static korva_int32 ConvertStringToInt32(const char* in_text, unsigned int in_length, bool in_strict);
    static korva_int32 ConvertStringToInt32(const std::string& in_text, bool in_strict);
    static korva_int32 ConvertWStringToInt32(const korva_wstring& in_text, bool in_strict);

    // Native integers are pointer width on the host.
    static korva_unsigned_native ConvertStringToUIntNative(const char* in_text, bool in_strict);
    static korva_unsigned_native ConvertStringToUIntNative(const char* in_text, unsigned int in_length,
                                                           bool in_strict);
    static korva_unsigned_native ConvertStringToUIntNative(const std::string& in_text, bool in_strict);
    static korva_unsigned_native ConvertWStringToUIntNative(const korva_wstring& in_text, bool in_strict);

    static korva_signed_native ConvertStringToIntNative(const char* in_text, bool in_strict);
    static korva_signed_native ConvertStringToIntNative(const char* in_text, unsigned int in_length,
                                                        bool in_strict);
    static korva_signed_native ConvertStringToIntNative(const std::string& in_text, bool in_strict);
    static korva_signed_native ConvertWStringToIntNative(const korva_wstring& in_text, bool in_strict);

    static unsigned long long ConvertStringToUInt64(const char* in_text, bool in_strict);
    static unsigned long long ConvertStringToUInt64(const char* in_text, unsigned int in_length,
                                                    bool in_strict);
    static unsigned long long ConvertStringToUInt64(const std::string& in_text, bool in_strict);
    static unsigned long long ConvertWStringToUInt64(const korva_wstring& in_text, bool in_strict);

    static long long ConvertStringToInt64(const char* in_text, bool in_strict);
    static long long ConvertStringToInt64(const char* in_text, unsigned int in_length, bool in_strict);
    static long long ConvertStringToInt64(const std::string& in_text, bool in_strict);
    static long long ConvertWStringToInt64(const korva_wstring& in_text, bool in_strict);

    // Wide text read as UTF-8; instantiated for the eight integer types, float and double.
    template <typename T> static T ConvertWStringToType(const korva_wstring& in_text, bool in_strict);

    // --- Integer to text. The buffer forms right-align the digits against a NUL at in_length - 1,
    // leave the bytes in front untouched and return the first written character.

    static std::string ConvertInt8ToString(char in_value);
    static korva_wstring ConvertInt8ToWString(char in_value);
    static char* ConvertInt8ToString(char in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertUInt8ToString(unsigned char in_value);
    static korva_wstring ConvertUInt8ToWString(unsigned char in_value);
    static char* ConvertUInt8ToString(unsigned char in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertInt16ToString(short in_value);
    static korva_wstring ConvertInt16ToWString(short in_value);
    static char* ConvertInt16ToString(short in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertUInt16ToString(unsigned short in_value);
    static korva_wstring ConvertUInt16ToWString(unsigned short in_value);
    static char* ConvertUInt16ToString(unsigned short in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertInt32ToString(int in_value);
    static korva_wstring ConvertInt32ToWString(int in_value);
    static char* ConvertInt32ToString(int in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertUInt32ToString(unsigned int in_value);
    static korva_wstring ConvertUInt32ToWString(unsigned int in_value);
    static char* ConvertUInt32ToString(unsigned int in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertInt64ToString(long long in_value);
    static korva_wstring ConvertInt64ToWString(long long in_value);
    static char* ConvertInt64ToString(long long in_value, unsigned short in_length, char* out_buffer);

    static std::string ConvertUInt64ToString(unsigned long long in_value);
    static korva_wstring ConvertUInt64ToWString(unsigned long long in_value);
    static char* ConvertUInt64ToString(unsigned long long in_value, unsigned short in_length,
                                       char* out_buffer);

    static std::string ConvertIntNativeToString(korva_signed_native in_value);
    static korva_wstring ConvertIntNativeToWString(korva_signed_native in_value);
    static std::string ConvertUIntNativeToString(korva_unsigned_native in_value);
    static korva_wstring ConvertUIntNativeToWString(korva_unsigned_native in_value);

    // Instantiated for the eight integer types, float and double.
    template <typename T> static std::string ConvertToString(T in_value);
    template <typename T> static korva_wstring ConvertToWString(T in_value);
    // Instantiated for the eight integer types.
    template <typename T>
    static char* ConvertToString(T in_value, unsigned short in_length, char* out_buffer);

    // Decimal digits of the magnitude; 1 for zero.
    template <typename T> static unsigned char GetNumberOfDigits(T in_value);

    // --- Floating point. Texts carry 15 (double) or 7 (float) significant digits and exponents of
    // at least three digits; NaN and the infinities have fixed texts.

    static std::string ConvertDouble64ToString(double in_value);
    static korva_wstring ConvertDouble64ToWString(double in_value);
    // out_buffer must hold 23 bytes; returns the text length without the NUL.
    static int ConvertDouble64ToCharArray(double in_value, char* out_buffer);

    static std::string ConvertDouble32ToString(float in_value);
    static korva_wstring ConvertDouble32ToWString(float in_value);
    // out_buffer must hold 15 bytes; returns the text length without the NUL.
    static int ConvertDouble32ToCharArray(float in_value, char* out_buffer);

    // True for every not-a-number pattern, whatever its sign.
    static bool IsNan(const double& in_value);
    static bool IsNan(const float& in_value);

    static double ConvertStringToDouble(const char* in_text, bool in_strict);
    static double ConvertStringToDouble(const char* in_text, unsigned int in_length, bool in_strict);
    static double ConvertStringToDouble(const std::string& in_text, bool in_strict);
    static double ConvertWStringToDouble(const korva_wstring& in_text, bool in_strict);

    static float ConvertStringToSingle(const char* in_text, bool in_strict);
    static float ConvertStringToSingle(const char* in_text, unsigned int in_length, bool in_strict);
    static float ConvertStringToSingle(const std::string& in_text, bool in_strict);
    static float ConvertWStringToSingle(const korva_wstring& in_text, bool in_strict);

    // Instantiated for float and double.
    template <typename T> static T ConvertStringToType(const char* in_text, bool in_strict);
    template <typename T>
    static T ConvertStringToType(const char* in_text, unsigned int in_length, bool in_strict);
};

} // namespace Korva::Support

#endif
