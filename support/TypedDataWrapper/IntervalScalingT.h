// IntervalScalingT: the products and quotients of an interval value by the narrower number types.
// Each one widens its operand and calls the interval's own operator for long long, unsigned long long
// or double, so every interval class writes its arithmetic once per kind of number.
#ifndef KORVA_SUPPORT_INTERVALSCALINGT_H
#define KORVA_SUPPORT_INTERVALSCALINGT_H

namespace Korva
{
namespace Support
{
template <typename Derived> class IntervalScalingT
{
public:
    Derived operator*(char in_factor) const { return Self() * static_cast<long long>(in_factor); }
    Derived operator*(short in_factor) const { return Self() * static_cast<long long>(in_factor); }
    Derived operator*(int in_factor) const { return Self() * static_cast<long long>(in_factor); }
    Derived operator*(long in_factor) const { return Self() * static_cast<long long>(in_factor); }
    Derived operator*(unsigned char in_factor) const
    {
        return Self() * static_cast<unsigned long long>(in_factor);
    }
    Derived operator*(unsigned short in_factor) const
    {
        return Self() * static_cast<unsigned long long>(in_factor);
    }
    Derived operator*(unsigned int in_factor) const
    {
        return Self() * static_cast<unsigned long long>(in_factor);
    }
    Derived operator*(unsigned long in_factor) const
    {
        return Self() * static_cast<unsigned long long>(in_factor);
    }
    Derived operator*(float in_factor) const { return Self() * static_cast<double>(in_factor); }

    Derived operator/(char in_divisor) const { return Self() / static_cast<long long>(in_divisor); }
    Derived operator/(short in_divisor) const { return Self() / static_cast<long long>(in_divisor); }
    Derived operator/(int in_divisor) const { return Self() / static_cast<long long>(in_divisor); }
    Derived operator/(long in_divisor) const { return Self() / static_cast<long long>(in_divisor); }
    Derived operator/(unsigned char in_divisor) const
    {
        return Self() / static_cast<unsigned long long>(in_divisor);
    }
    Derived operator/(unsigned short in_divisor) const
    {
        return Self() / static_cast<unsigned long long>(in_divisor);
    }
    Derived operator/(unsigned int in_divisor) const
    {
        return Self() / static_cast<unsigned long long>(in_divisor);
    }
    Derived operator/(unsigned long in_divisor) const
    {
        return Self() / static_cast<unsigned long long>(in_divisor);
    }
    Derived operator/(float in_divisor) const { return Self() / static_cast<double>(in_divisor); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};
} // namespace Support
} // namespace Korva

#endif
