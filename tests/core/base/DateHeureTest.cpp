/*
 * Checks conversions between calendar fields, chrono values and a day count whose fraction is the
 * time of day. Encoding is compared with fixed numbers, decoding field by field, and chrono values
 * in both directions; impossible fields or day counts must raise EConvertError. The last test
 * replaces the clock that Now, Date and Time read. That clock is shared state, so the test has to
 * put the previous one back.
 */
#include "core/base/DateHeure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/Exception.h"

namespace qv {
namespace {

using namespace std::chrono;

TEST(DateHeure, EncodageEtDecodage) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1970, 1, 1), UnixDateDelta);
  EXPECT_EQ(EncodeDate(2024, 2, 29), 45351.0);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
  EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_THROW(EncodeTime(8, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);

  // Before 1899-12-30 the fraction still counts forward from midnight.
  const TDateTime Avant = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
  // The sign belongs to the day number only: day -1 plus a quarter day is written -1 - 0.25 =
  // -1.25, not -0.75.
  EXPECT_EQ(Avant, -1.25);
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(Avant, A, M, J, H, Mi, S, Ms);
  EXPECT_EQ((std::array<Word, 7>{A, M, J, H, Mi, S, Ms}), (std::array<Word, 7>{1899, 12, 29, 6, 0, 0, 0}));

  DecodeDateTime(EncodeDateTime(2031, 9, 1, 23, 59, 59, 999), A, M, J, H, Mi, S, Ms);
  EXPECT_EQ((std::array<Word, 7>{A, M, J, H, Mi, S, Ms}), (std::array<Word, 7>{2031, 9, 1, 23, 59, 59, 999}));
  // A fraction that rounds to the next midnight is the next day.
  DecodeDateTime(45351.0 + 0.9999999999, A, M, J, H, Mi, S, Ms);
  // 0.9999999999 of a day is about 86399999.99 ms, which rounds to 86400000, a full day, so 29
  // February carries into 1 March.
  EXPECT_EQ((std::array<Word, 7>{A, M, J, H, Mi, S, Ms}), (std::array<Word, 7>{2024, 3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(DateOf(45351.75), 45351.0);
  EXPECT_EQ(TimeOf(45351.75), 0.75);

  EXPECT_THROW(DecodeDate(std::nan(""), A, M, J), EConvertError);
  EXPECT_THROW(DecodeDate(INFINITY, A, M, J), EConvertError);
  // Finite, but 1e12 days lead to a year far above what a Word can hold.
  EXPECT_THROW(DecodeDate(1e12, A, M, J), EConvertError);
}

TEST(DateHeure, Chrono) {
  const TTempsLocal T = local_days(year(2024) / 9 / 2) + hours(8) + minutes(30);
  const TDateTime D = EncodeDateTime(2024, 9, 2, 8, 30, 0, 0);
  EXPECT_EQ(DateTimeVersTempsLocal(D), T);
  EXPECT_EQ(TempsLocalVersDateTime(T), D);
  const TTempsLocal Ancien = local_days(year(1850) / 5 / 17) + hours(18);
  EXPECT_EQ(TempsLocalVersDateTime(Ancien), EncodeDateTime(1850, 5, 17, 18, 0, 0, 0));
  EXPECT_EQ(DateTimeVersTempsLocal(EncodeDateTime(1850, 5, 17, 18, 0, 0, 0)), Ancien);

  // Instants go through the machine's time zone and back (a day in winter and one in summer).
  for (const system_clock::time_point Instant : {sys_days(year(2024) / 1 / 15) + hours(10) + milliseconds(250),
                                                sys_days(year(2024) / 7 / 15) + milliseconds(hours(10))}) {
    // A time 250 ms past the second has no exact binary day fraction, so strict equality holds
    // only if the way back rounds to the millisecond.
    EXPECT_EQ(DateTimeVersInstant(InstantVersDateTime(Instant)), Instant);
  }
}

TEST(DateHeure, HorlogeInjectable) {
  const TDateTime Fixe = EncodeDateTime(2024, 9, 2, 8, 30, 0, 0);
  THorloge Precedente = DefinirHorloge([Fixe] { return Fixe; });
  // These checks are not fatal, so a failure still reaches the line that restores the clock.
  EXPECT_EQ(Now(), Fixe);
  EXPECT_EQ(Date(), EncodeDate(2024, 9, 2));
  EXPECT_EQ(Time(), EncodeTime(8, 30, 0, 0));
  // Putting the previous clock back hands over the fixed one.
  const THorloge Remplacee = DefinirHorloge(std::move(Precedente));
  ASSERT_TRUE(Remplacee);
  EXPECT_EQ(Remplacee(), Fixe);
}

}  // namespace
}  // namespace qv
