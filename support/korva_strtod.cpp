// Decimal to double: an exact fast path, an extended-precision estimate that is nearly
// always decisive, and an exact big-integer comparison with the halfway point between two
// neighbouring doubles when the estimate lies too close to one.
#include "support/korva_strtod.h"

#include "support/KorvaTypes.h"

#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace
{
// ---------------------------------------------------------------------------------------
// Big integers: little-endian arrays of 32-bit words with capacity 2^k words. Small ones
// are recycled through free lists, carved first from a static pool.
// ---------------------------------------------------------------------------------------
struct Bigint
{
    Bigint* next;
    int k;
    int maxwds;
    int wds; // words in use, at least 1; the top one is not 0 unless the value is 0
};

const int KMAX = 7;
const std::size_t POOL_BYTES = 2304;

alignas(Bigint) unsigned char s_pool[POOL_BYTES];
std::size_t s_poolUsed = 0;
Bigint* s_freelist[KMAX + 1] = {};
std::mutex s_poolMutex;

korva_uint32* Words(Bigint* in_b)
{
    return reinterpret_cast<korva_uint32*>(in_b + 1);
}

const korva_uint32* Words(const Bigint* in_b)
{
    return reinterpret_cast<const korva_uint32*>(in_b + 1);
}

std::size_t BigintBytes(int in_k)
{
    const std::size_t bytes = sizeof(Bigint) + (std::size_t(1) << in_k) * sizeof(korva_uint32);
    return (bytes + alignof(Bigint) - 1) & ~(alignof(Bigint) - 1);
}

Bigint* Balloc(int in_k)
{
    void* memory = nullptr;
    if (in_k <= KMAX)
    {
        std::lock_guard<std::mutex> lock(s_poolMutex);
        if (nullptr != s_freelist[in_k])
        {
            memory = s_freelist[in_k];
            s_freelist[in_k] = s_freelist[in_k]->next;
        }
        else if (POOL_BYTES - s_poolUsed >= BigintBytes(in_k))
        {
            memory = s_pool + s_poolUsed;
            s_poolUsed += BigintBytes(in_k);
        }
    }
    if (nullptr == memory)
    {
        memory = ::operator new(BigintBytes(in_k));
    }
    Bigint* b = new (memory) Bigint;
    b->next = nullptr;
    b->k = in_k;
    b->maxwds = 1 << in_k;
    b->wds = 1;
    Words(b)[0] = 0;
    return b;
}

void Bfree(Bigint* in_b)
{
    if (nullptr == in_b)
    {
        return;
    }
    if (in_b->k <= KMAX)
    {
        std::lock_guard<std::mutex> lock(s_poolMutex);
        in_b->next = s_freelist[in_b->k];
        s_freelist[in_b->k] = in_b;
        return;
    }
    ::operator delete(in_b);
}

struct BigintFree
{
    void operator()(Bigint* in_b) const { Bfree(in_b); }
};

// Every big integer of a call is held here, so each goes back even when the heap fails.
typedef std::unique_ptr<Bigint, BigintFree> BigPtr;

int ClassFor(int in_words)
{
    int k = 0;
    while ((1 << k) < in_words)
    {
        ++k;
    }
    return k;
}

void NormalizeBigint(Bigint* io_b)
{
    const korva_uint32* x = Words(io_b);
    while (io_b->wds > 1 && 0 == x[io_b->wds - 1])
    {
        --io_b->wds;
    }
}

bool IsZeroBigint(const Bigint* in_b)
{
    return 1 == in_b->wds && 0 == Words(in_b)[0];
}

BigPtr FromUInt64(korva_uint64 in_value)
{
    BigPtr b(Balloc(1));
    Words(b.get())[0] = static_cast<korva_uint32>(in_value);
    Words(b.get())[1] = static_cast<korva_uint32>(in_value >> 32);
    b->wds = 2;
    NormalizeBigint(b.get());
    return b;
}

// io_b = io_b * in_m + in_a
void MultAdd(BigPtr& io_b, korva_uint32 in_m, korva_uint32 in_a)
{
    korva_uint32* x = Words(io_b.get());
    korva_uint64 carry = in_a;
    for (int i = 0; i < io_b->wds; ++i)
    {
        const korva_uint64 y = static_cast<korva_uint64>(x[i]) * in_m + carry;
        x[i] = static_cast<korva_uint32>(y);
        carry = y >> 32;
    }
    if (0 != carry)
    {
        if (io_b->wds >= io_b->maxwds)
        {
            BigPtr grown(Balloc(io_b->k + 1));
            std::memcpy(Words(grown.get()), x, io_b->wds * sizeof(korva_uint32));
            grown->wds = io_b->wds;
            io_b = std::move(grown);
        }
        Words(io_b.get())[io_b->wds++] = static_cast<korva_uint32>(carry);
    }
    NormalizeBigint(io_b.get());
}

BigPtr Mult(const Bigint* in_a, const Bigint* in_b)
{
    const int wds = in_a->wds + in_b->wds;
    BigPtr c(Balloc(ClassFor(wds)));
    korva_uint32* z = Words(c.get());
    std::memset(z, 0, wds * sizeof(korva_uint32));
    const korva_uint32* x = Words(in_a);
    const korva_uint32* y = Words(in_b);
    for (int i = 0; i < in_a->wds; ++i)
    {
        korva_uint64 carry = 0;
        for (int j = 0; j < in_b->wds; ++j)
        {
            const korva_uint64 t = static_cast<korva_uint64>(x[i]) * y[j] + z[i + j] + carry;
            z[i + j] = static_cast<korva_uint32>(t);
            carry = t >> 32;
        }
        z[i + in_b->wds] = static_cast<korva_uint32>(carry);
    }
    c->wds = wds;
    NormalizeBigint(c.get());
    return c;
}

// 5^(4 * 2^i), each the square of the one before; made on first need, kept for good.
const int POW5_CACHE = 16;
std::atomic<Bigint*> s_pow5[POW5_CACHE];
std::mutex s_pow5Mutex;

const Bigint* CachedPow5(int in_index)
{
    assert(in_index < POW5_CACHE && "decimal exponents are capped well below this");
    Bigint* p = s_pow5[in_index].load(std::memory_order_acquire);
    if (nullptr != p)
    {
        return p;
    }
    const Bigint* previous = (0 == in_index) ? nullptr : CachedPow5(in_index - 1);
    std::lock_guard<std::mutex> lock(s_pow5Mutex);
    p = s_pow5[in_index].load(std::memory_order_relaxed);
    if (nullptr == p)
    {
        p = (nullptr == previous) ? FromUInt64(625).release() : Mult(previous, previous).release();
        s_pow5[in_index].store(p, std::memory_order_release);
    }
    return p;
}

// io_b = io_b * 5^in_e
void Pow5Mult(BigPtr& io_b, long long in_e)
{
    static const korva_uint32 SMALL_POW5[3] = {5, 25, 125};
    if (0 != (in_e & 3))
    {
        MultAdd(io_b, SMALL_POW5[(in_e & 3) - 1], 0);
    }
    in_e >>= 2;
    for (int i = 0; 0 != in_e; ++i, in_e >>= 1)
    {
        if (0 != (in_e & 1))
        {
            io_b = Mult(io_b.get(), CachedPow5(i));
        }
    }
}

// io_b = io_b * 2^in_n
void LShift(BigPtr& io_b, long long in_n)
{
    if (0 >= in_n || IsZeroBigint(io_b.get()))
    {
        return;
    }
    const int wordShift = static_cast<int>(in_n >> 5);
    const int bitShift = static_cast<int>(in_n & 31);
    const int wds = io_b->wds + wordShift + 1;
    BigPtr c(Balloc(ClassFor(wds)));
    korva_uint32* z = Words(c.get());
    const korva_uint32* x = Words(io_b.get());
    std::memset(z, 0, wordShift * sizeof(korva_uint32));
    korva_uint32 carry = 0;
    for (int i = 0; i < io_b->wds; ++i)
    {
        z[wordShift + i] = (bitShift == 0) ? x[i] : ((x[i] << bitShift) | carry);
        carry = (bitShift == 0) ? 0 : (x[i] >> (32 - bitShift));
    }
    z[wds - 1] = carry;
    c->wds = wds;
    NormalizeBigint(c.get());
    io_b = std::move(c);
}

int Cmp(const Bigint* in_a, const Bigint* in_b)
{
    if (in_a->wds != in_b->wds)
    {
        return (in_a->wds > in_b->wds) ? 1 : -1;
    }
    const korva_uint32* x = Words(in_a);
    const korva_uint32* y = Words(in_b);
    for (int i = in_a->wds - 1; i >= 0; --i)
    {
        if (x[i] != y[i])
        {
            return (x[i] > y[i]) ? 1 : -1;
        }
    }
    return 0;
}

// io_a -= in_q * in_b, where io_a >= in_q * in_b
void MultSubtractInPlace(Bigint* io_a, const Bigint* in_b, korva_uint32 in_q)
{
    korva_uint32* x = Words(io_a);
    const korva_uint32* y = Words(in_b);
    korva_uint64 carry = 0;
    korva_uint64 borrow = 0;
    for (int i = 0; i < io_a->wds; ++i)
    {
        const korva_uint64 product = ((i < in_b->wds) ? static_cast<korva_uint64>(y[i]) * in_q : 0) + carry;
        carry = product >> 32;
        const korva_uint64 t = static_cast<korva_uint64>(x[i]) - (product & 0xFFFFFFFFULL) - borrow;
        x[i] = static_cast<korva_uint32>(t);
        borrow = (t >> 32) & 1;
    }
    NormalizeBigint(io_a);
}

// The words from in_base up, as a number scaled by 2^(-32 * in_base).
long double TopWords(const Bigint* in_b, int in_base)
{
    const korva_uint32* x = Words(in_b);
    long double value = 0;
    for (int i = in_b->wds - 1; i >= in_base; --i)
    {
        value = value * 0x1p32L + x[i];
    }
    return value;
}

// The quotient of io_n / in_d (below 2^32 by the caller's scaling); io_n keeps the remainder.
// The estimate from the top words never exceeds the quotient and is rarely one short.
unsigned QuoRem(Bigint* io_n, const Bigint* in_d)
{
    // Four words of the larger keep both estimates within 2^-60 of their values.
    const int base = ((io_n->wds > in_d->wds) ? io_n->wds : in_d->wds) - 4;
    const long double ratio = TopWords(io_n, (base > 0) ? base : 0) / TopWords(in_d, (base > 0) ? base : 0);
    unsigned q = (ratio > 1.0L) ? static_cast<unsigned>(ratio * (1.0L - 0x1p-56L)) : 0;
    if (0 != q)
    {
        MultSubtractInPlace(io_n, in_d, q);
    }
    while (Cmp(io_n, in_d) >= 0)
    {
        MultSubtractInPlace(io_n, in_d, 1);
        ++q;
    }
    return q;
}

// ---------------------------------------------------------------------------------------
// The decimal input: nd significant digits (no leading or trailing zeros) read in place,
// stepping over the point, with value D * 10^e.
// ---------------------------------------------------------------------------------------
struct Decimal
{
    const char* first;
    const char* point; // the "." when it lies among the significant digits, else null
    long long nd;
    long long e;

    unsigned Digit(long long in_index) const
    {
        const char* p = first + in_index;
        if (nullptr != point && p >= point)
        {
            ++p;
        }
        return static_cast<unsigned>(*p - '0');
    }
};

BigPtr DigitsToBigint(const Decimal& in_dec)
{
    BigPtr b = FromUInt64(0);
    korva_uint32 chunk = 0;
    korva_uint32 scale = 1;
    for (long long i = 0; i < in_dec.nd; ++i)
    {
        chunk = chunk * 10 + in_dec.Digit(i);
        scale *= 10;
        if (1000000000 == scale)
        {
            MultAdd(b, scale, chunk);
            chunk = 0;
            scale = 1;
        }
    }
    if (1 != scale)
    {
        MultAdd(b, scale, chunk);
    }
    return b;
}

// ---------------------------------------------------------------------------------------
// Doubles by bit pattern; only non-negative values, with +infinity standing for 2^1024.
// ---------------------------------------------------------------------------------------
const korva_uint64 INF_BITS = 0x7FF0000000000000ULL;
const korva_uint64 FRACTION_MASK = (1ULL << 52) - 1;

// in_bits = out_m * 2^out_exp2
void Decompose(korva_uint64 in_bits, korva_uint64& out_m, long long& out_exp2)
{
    const long long biased = static_cast<long long>(in_bits >> 52);
    if (0 == biased)
    {
        out_m = in_bits & FRACTION_MASK;
        out_exp2 = -1074;
        return;
    }
    out_m = (in_bits & FRACTION_MASK) | (1ULL << 52);
    out_exp2 = biased - 1075;
}

long double ValueOf(korva_uint64 in_bits)
{
    if (INF_BITS == in_bits)
    {
        return 0x1p1024L;
    }
    return static_cast<long double>(std::bit_cast<double>(in_bits));
}

// The point halfway between two neighbouring doubles; exact in extended precision.
long double Halfway(korva_uint64 in_lowBits)
{
    return (ValueOf(in_lowBits) + ValueOf(in_lowBits + 1)) / 2;
}

// Comparison of the digits of a long input with those of r = N / Dn (the halfway point scaled by
// 10^-K, so that r is near 0.d1d2...), r being expanded by the quotient-remainder step.
int CompareDigits(const Decimal& in_dec, BigPtr& io_n, const Bigint* in_dn)
{
    // Nine digits a step: r's next nine against the input's (padded with zeros).
    const int STEP = 9;
    for (long long i = 0; i < in_dec.nd; i += STEP)
    {
        if (IsZeroBigint(io_n.get()))
        {
            // r has no more digits; the input does, and its last one is not 0.
            return 1;
        }
        MultAdd(io_n, 1000000000, 0);
        const unsigned q = QuoRem(io_n.get(), in_dn);
        unsigned chunk = 0;
        for (long long j = i; j < i + STEP; ++j)
        {
            chunk = chunk * 10 + ((j < in_dec.nd) ? in_dec.Digit(j) : 0);
        }
        if (chunk != q)
        {
            return (chunk > q) ? 1 : -1;
        }
    }
    return IsZeroBigint(io_n.get()) ? 0 : -1;
}

const long long LONG_INPUT_DIGITS = 40;

// Sign of (input - halfway point between the doubles in_lowBits and in_lowBits + 1).
int CompareWithHalfway(const Decimal& in_dec, korva_uint64 in_lowBits)
{
    korva_uint64 mLow, mHigh;
    long long eLow, eHigh;
    Decompose(in_lowBits, mLow, eLow);
    if (INF_BITS == in_lowBits + 1)
    {
        mHigh = 1ULL << 52;
        eHigh = 1024 - 52;
    }
    else
    {
        Decompose(in_lowBits + 1, mHigh, eHigh);
    }
    // 2 * halfway = sum * 2^e0, exactly.
    const long long e0 = (eLow < eHigh) ? eLow : eHigh;
    const korva_uint64 sum = (mLow << (eLow - e0)) + (mHigh << (eHigh - e0));

    if (in_dec.nd <= LONG_INPUT_DIGITS)
    {
        // Compare 2 * D * 5^e * 2^e with sum * 2^e0.
        BigPtr left = DigitsToBigint(in_dec);
        BigPtr right = FromUInt64(sum);
        if (in_dec.e >= 0)
        {
            Pow5Mult(left, in_dec.e);
        }
        else
        {
            Pow5Mult(right, -in_dec.e);
        }
        const long long leftTwos = in_dec.e + 1;
        const long long common = (leftTwos < e0) ? leftTwos : e0;
        LShift(left, leftTwos - common);
        LShift(right, e0 - common);
        return Cmp(left.get(), right.get());
    }

    // halfway / 10^K = sum * 2^(e0 - 1 - K) / 5^K, with the input read as 0.d1d2... * 10^K.
    const long long K = in_dec.nd + in_dec.e;
    BigPtr n = FromUInt64(sum);
    BigPtr dn = FromUInt64(1);
    if (K >= 0)
    {
        Pow5Mult(dn, K);
    }
    else
    {
        Pow5Mult(n, -K);
    }
    const long long twos = e0 - 1 - K;
    if (twos >= 0)
    {
        LShift(n, twos);
    }
    else
    {
        LShift(dn, -twos);
    }
    return CompareDigits(in_dec, n, dn.get());
}

// ---------------------------------------------------------------------------------------
// Estimate in extended precision (64-bit significand).
// ---------------------------------------------------------------------------------------
const double TENS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const int TEN_PMAX = 22;
const int DBL_DIGITS = 15;

// 10^0 .. 10^27 are exact in extended precision; the steps of 10^28 are correctly rounded.
const long double SMALL_TENS_L[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
const long double BIG_TENS_L[] = {1e0L,   1e28L,  1e56L,  1e84L,  1e112L, 1e140L, 1e168L,
                                  1e196L, 1e224L, 1e252L, 1e280L, 1e308L, 1e336L, 1e364L};

long double Pow10L(long long in_n)
{
    return BIG_TENS_L[in_n / 28] * SMALL_TENS_L[in_n % 28];
}

// Decimal exponents (of the leading digit's place) past which the result is certain.
const long long MAX_DECIMAL_EXPONENT = 309;  // 10^309 exceeds every double
const long long MIN_DECIMAL_EXPONENT = -323; // below 10^-324 everything rounds to 0
const long long MAX_EXPONENT_TEXT = 19999;
const int ESTIMATE_DIGITS = 19;

double ToNearest(const Decimal& in_dec)
{
    const long long K = in_dec.nd + in_dec.e;
    if (K > MAX_DECIMAL_EXPONENT)
    {
        return std::bit_cast<double>(INF_BITS);
    }
    if (K < MIN_DECIMAL_EXPONENT)
    {
        return 0.0;
    }

    const int used = static_cast<int>((in_dec.nd < ESTIMATE_DIGITS) ? in_dec.nd : ESTIMATE_DIGITS);
    korva_uint64 mantissa = 0;
    for (int i = 0; i < used; ++i)
    {
        mantissa = mantissa * 10 + in_dec.Digit(i);
    }

    // Exact when both the digits and the power of ten are exact doubles.
    if (in_dec.nd <= DBL_DIGITS)
    {
        const double d = static_cast<double>(mantissa);
        const long long e = in_dec.e;
        if (0 == e)
        {
            return d;
        }
        if (e > 0 && e <= TEN_PMAX)
        {
            return d * TENS[e];
        }
        if (e > TEN_PMAX && e <= TEN_PMAX + DBL_DIGITS - in_dec.nd)
        {
            const long long spare = DBL_DIGITS - in_dec.nd;
            return (d * TENS[spare]) * TENS[e - spare];
        }
        if (e < 0 && e >= -TEN_PMAX)
        {
            return d / TENS[-e];
        }
    }

    const long long exponent = in_dec.e + (in_dec.nd - used);
    const long double estimate = (exponent >= 0) ? static_cast<long double>(mantissa) * Pow10L(exponent)
                                                 : static_cast<long double>(mantissa) / Pow10L(-exponent);
    // Three roundings at most, plus the dropped digits.
    const long double error = estimate * ((in_dec.nd > used) ? 0x1p-58L : 0x1p-60L);

    const korva_uint64 bits = std::bit_cast<korva_uint64>(static_cast<double>(estimate));
    const bool belowUpper = (INF_BITS == bits) || (estimate + error < Halfway(bits));
    const bool aboveLower = (0 == bits) || (estimate - error > Halfway(bits - 1));
    if (belowUpper && aboveLower)
    {
        return std::bit_cast<double>(bits);
    }

    // The estimate is too close to a halfway point to decide: compare exactly.
    const korva_uint64 low = belowUpper ? bits - 1 : bits;
    const int side = CompareWithHalfway(in_dec, low);
    if (side > 0 || (0 == side && 0 != (low & 1)))
    {
        return std::bit_cast<double>(low + 1);
    }
    return std::bit_cast<double>(low);
}

bool IsDigit(char in_c)
{
    return in_c >= '0' && in_c <= '9';
}

bool IsBlank(char in_c)
{
    return ' ' == in_c || (in_c >= 9 && in_c <= 13);
}
} // namespace

double korva_strtod(const char* in_str, char** out_end)
{
    const char* s = in_str;
    while (IsBlank(*s))
    {
        ++s;
    }
    bool negative = false;
    if ('-' == *s || '+' == *s)
    {
        negative = ('-' == *s);
        ++s;
    }

    const char* intStart = s;
    while (IsDigit(*s))
    {
        ++s;
    }
    const long long intDigits = s - intStart;
    const char* point = nullptr;
    const char* fracStart = s;
    if ('.' == *s)
    {
        point = s;
        fracStart = ++s;
        while (IsDigit(*s))
        {
            ++s;
        }
    }
    const long long fracDigits = s - fracStart;
    if (0 == intDigits + fracDigits)
    {
        if (nullptr != out_end)
        {
            *out_end = const_cast<char*>(in_str);
        }
        return 0.0;
    }

    long long exponent = 0;
    if ('e' == *s || 'E' == *s)
    {
        const char* t = s + 1;
        bool negativeExponent = false;
        if ('-' == *t || '+' == *t)
        {
            negativeExponent = ('-' == *t);
            ++t;
        }
        if (IsDigit(*t))
        {
            while (IsDigit(*t))
            {
                if (exponent <= MAX_EXPONENT_TEXT)
                {
                    exponent = exponent * 10 + (*t - '0');
                }
                ++t;
            }
            if (exponent > MAX_EXPONENT_TEXT)
            {
                exponent = MAX_EXPONENT_TEXT;
            }
            if (negativeExponent)
            {
                exponent = -exponent;
            }
            s = t;
        }
    }
    if (nullptr != out_end)
    {
        *out_end = const_cast<char*>(s);
    }

    // Digit j of the mantissa, the point stepped over.
    const long long total = intDigits + fracDigits;
    const auto charAt = [&](long long in_j)
    { return (in_j < intDigits) ? intStart + in_j : fracStart + (in_j - intDigits); };
    long long firstNonZero = 0;
    while (firstNonZero < total && '0' == *charAt(firstNonZero))
    {
        ++firstNonZero;
    }
    if (firstNonZero == total)
    {
        return negative ? -0.0 : 0.0;
    }
    long long lastNonZero = total - 1;
    while ('0' == *charAt(lastNonZero))
    {
        --lastNonZero;
    }

    Decimal dec;
    dec.first = charAt(firstNonZero);
    dec.point = (firstNonZero < intDigits) ? point : nullptr;
    dec.nd = lastNonZero - firstNonZero + 1;
    dec.e = exponent - fracDigits + (total - 1 - lastNonZero);

    const double magnitude = ToNearest(dec);
    return negative ? -magnitude : magnitude;
}
