// The date and time functions: the clock functions (read once per Open, so every row of one
// execution sees one instant), the calendar fields and names of a TIMESTAMP, and TIMESTAMPADD and
// TIMESTAMPDIFF over the nine SQL_TSI_ interval names.
#ifndef KORVA_SQLENGINE_ETDATETIMEFN_H
#define KORVA_SQLENGINE_ETDATETIMEFN_H

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnMaker.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <ctime>

namespace Korva
{
namespace SQLEngine
{
class ETScalarUtils
{
public:
    ETScalarUtils() = delete;

    // 1 to 366 in the proleptic Gregorian calendar.
    static korva_uint16 CalculateDayOfYear(korva_uint16 in_year, korva_uint16 in_month, korva_uint16 in_day);

    // 0 for Sunday to 6 for Saturday, from the year and the day of the year.
    static korva_uint16 CalculateDayOfWeek(korva_uint16 in_year, korva_uint16 in_dayOfYear);

    // The local time now, in whole seconds; the reentrant conversion, as statements on several
    // threads may read the clock at once.
    static std::tm ReadLocalClock();
};

// What a clock function gives: the date, the time or both of the instant read at Open.
enum ETClockKind
{
    ET_CLOCK_DATE,
    ET_CLOCK_TIME,
    ET_CLOCK_TIMESTAMP
};

// CURDATE, CURTIME, CURRENT_TIMESTAMP and NOW; never NULL.
template <ETClockKind Kind, bool IsNow = false> class ETClockFnT : public ETNullaryFn
{
public:
    Support::korva_wstring GetLogString() const override
    {
        return Support::korva_wstring(IsNow                     ? "ETNowFn"
                                      : (ET_CLOCK_DATE == Kind) ? "ETCurDateFn"
                                      : (ET_CLOCK_TIME == Kind) ? "ETCurTimeFn"
                                                                : "ETCurTimestampFn");
    }
    void Open() override { m_clock = ETScalarUtils::ReadLocalClock(); }
    bool RetrieveData(ETDataRequest& io_request) override;

private:
    std::tm m_clock{};
};

extern template class ETClockFnT<ET_CLOCK_DATE>;
extern template class ETClockFnT<ET_CLOCK_TIME>;
extern template class ETClockFnT<ET_CLOCK_TIMESTAMP>;
extern template class ETClockFnT<ET_CLOCK_TIMESTAMP, true>;

typedef ETClockFnT<ET_CLOCK_DATE> ETCurDateFn;
typedef ETClockFnT<ET_CLOCK_TIME> ETCurTimeFn;
typedef ETClockFnT<ET_CLOCK_TIMESTAMP> ETCurTimestampFn;
typedef ETClockFnT<ET_CLOCK_TIMESTAMP, true> ETNowFn;

// CURRENT_TIMESTAMP(precision): the fraction kept to that many digits (clamped to 0 to 9).
class ETCurTimestamp1Fn : public ETUnaryFnT<int>
{
public:
    ETCurTimestamp1Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                      Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    void Open() override;
    bool RetrieveData(ETDataRequest& io_request) override;

private:
    std::tm m_clock{};
    korva_uint32 m_nanoseconds = 0;
};

// The calendar fields of a TIMESTAMP: which one is the field id of the function.
enum ETCalendarField
{
    ET_FIELD_YEAR,
    ET_FIELD_QUARTER,
    ET_FIELD_MONTH,
    ET_FIELD_WEEK,
    ET_FIELD_WEEK_ISO,
    ET_FIELD_DAY_OF_YEAR,
    ET_FIELD_DAY_OF_MONTH,
    ET_FIELD_DAY_OF_WEEK,
    ET_FIELD_HOUR,
    ET_FIELD_MINUTE,
    ET_FIELD_SECOND
};

// The 32-bit integer field of the timestamp.
korva_int32 ETCalendarFieldOf(ETCalendarField in_field, const Support::TDWTimestamp& in_value);

template <ETCalendarField Field> class ETCalendarFnT : public ETUnaryFnT<Support::TDWTimestamp>
{
public:
    ETCalendarFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                  Support::AutoPtr<ETValueList> in_args)
        : ETUnaryFnT<Support::TDWTimestamp>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (FetchArguments(io_request))
        {
            *static_cast<korva_int32*>(io_request.GetSqlData()->GetBuffer()) =
                ETCalendarFieldOf(Field, *m_argValue);
        }
        return false;
    }
};

extern template class ETCalendarFnT<ET_FIELD_YEAR>;
extern template class ETCalendarFnT<ET_FIELD_QUARTER>;
extern template class ETCalendarFnT<ET_FIELD_MONTH>;
extern template class ETCalendarFnT<ET_FIELD_WEEK>;
extern template class ETCalendarFnT<ET_FIELD_WEEK_ISO>;
extern template class ETCalendarFnT<ET_FIELD_DAY_OF_YEAR>;
extern template class ETCalendarFnT<ET_FIELD_DAY_OF_MONTH>;
extern template class ETCalendarFnT<ET_FIELD_DAY_OF_WEEK>;
extern template class ETCalendarFnT<ET_FIELD_HOUR>;
extern template class ETCalendarFnT<ET_FIELD_MINUTE>;
extern template class ETCalendarFnT<ET_FIELD_SECOND>;

typedef ETCalendarFnT<ET_FIELD_YEAR> ETYearFn;
typedef ETCalendarFnT<ET_FIELD_QUARTER> ETQuarterFn;
typedef ETCalendarFnT<ET_FIELD_MONTH> ETMonthFn;
typedef ETCalendarFnT<ET_FIELD_WEEK> ETWeekFn;
typedef ETCalendarFnT<ET_FIELD_WEEK_ISO> ETWeekIsoFn;
typedef ETCalendarFnT<ET_FIELD_DAY_OF_YEAR> ETDayOfYearFn;
typedef ETCalendarFnT<ET_FIELD_DAY_OF_MONTH> ETDayOfMonthFn;
typedef ETCalendarFnT<ET_FIELD_DAY_OF_WEEK> ETDayOfWeekFn;
typedef ETCalendarFnT<ET_FIELD_HOUR> ETHourFn;
typedef ETCalendarFnT<ET_FIELD_MINUTE> ETMinuteFn;
typedef ETCalendarFnT<ET_FIELD_SECOND> ETSecondFn;

// DAYNAME and MONTHNAME in the process's LC_TIME locale.
template <bool IsDay> class ETNameFnT : public ETUnaryFnT<Support::TDWTimestamp>
{
public:
    ETNameFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
              Support::AutoPtr<ETValueList> in_args)
        : ETUnaryFnT<Support::TDWTimestamp>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;

private:
    std::tm m_record{};
};

extern template class ETNameFnT<true>;
extern template class ETNameFnT<false>;

typedef ETNameFnT<true> ETDayNameFn;
typedef ETNameFnT<false> ETMonthNameFn;

// TIMESTAMPADD(interval, count, timestamp): "InvalidFirstArgForTSAddFn" for an unknown interval,
// "ScalarFnYearRangeError" for a result year outside -4713 to 9999.
class ETTimestampAddFn : public ETTernaryFnT<unsigned char, long long, Support::TDWTimestamp>
{
public:
    ETTimestampAddFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// TIMESTAMPDIFF(interval, timestamp1, timestamp2): whole units from the first to the second.
class ETTimestampDiffFn : public ETTernaryFnT<unsigned char, Support::TDWTimestamp, Support::TDWTimestamp>
{
public:
    ETTimestampDiffFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                      Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// The maker of each function of this family (ETScalarFnMaker.h).
template <> struct ETScalarFnMaker<SE_FN_CURDATE> : ETMakeNullary<ETCurDateFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CURRENT_DATE> : ETMakeNullary<ETCurDateFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CURTIME> : ETMakeNullary<ETCurTimeFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CURRENT_TIME> : ETMakeNullary<ETCurTimeFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CURRENT_TIMESTAMP> : ETMakeNullary<ETCurTimestampFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_NOW> : ETMakeNullary<ETNowFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CURRENT_TIMESTAMP1> : ETMakeWithArgs<ETCurTimestamp1Fn>
{
};
template <> struct ETScalarFnMaker<SE_FN_DAYNAME> : ETMakeWithArgs<ETDayNameFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_MONTHNAME> : ETMakeWithArgs<ETMonthNameFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_DAYOFMONTH> : ETMakeWithArgs<ETDayOfMonthFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_DAYOFWEEK> : ETMakeWithArgs<ETDayOfWeekFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_DAYOFYEAR> : ETMakeWithArgs<ETDayOfYearFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_HOUR> : ETMakeWithArgs<ETHourFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_MINUTE> : ETMakeWithArgs<ETMinuteFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_MONTH> : ETMakeWithArgs<ETMonthFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_QUARTER> : ETMakeWithArgs<ETQuarterFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_SECOND> : ETMakeWithArgs<ETSecondFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_WEEK> : ETMakeWithArgs<ETWeekFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_WEEK_ISO> : ETMakeWithArgs<ETWeekIsoFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_YEAR> : ETMakeWithArgs<ETYearFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_TIMESTAMPADD> : ETMakeWithArgs<ETTimestampAddFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_TIMESTAMPDIFF> : ETMakeWithArgs<ETTimestampDiffFn>
{
};

} // namespace SQLEngine
} // namespace Korva

#endif
