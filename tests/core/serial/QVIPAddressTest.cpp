/*
 * Checks the parsing, formatting and byte order of IPv4 addresses, then ranges of addresses and
 * lists of ranges. Parsing yields an optional address, and ranges accept that optional directly,
 * an absent address belonging to none of those tested. Ranges and lists are initialised from text
 * and report failure by their return value, so the tests also look at the state left after a
 * refusal.
 */
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "core/serial/QVIPAddress.h"

namespace qv {
namespace {

TEST(IPAddress, Parse) {
  // The last part fills the bytes that remain: in 1.2.3 the 3 covers two bytes and gives 0.3, with
  // 65535 as its limit. A 0x prefix means hexadecimal and a leading 0 octal, so 010 is 8 and 09 is
  // refused. A lone number covers four bytes: 3232235521 is 192 x 2^24 + 168 x 2^16 + 1.
  struct {
    const char16_t* Texte;
    const char16_t* Attendu;  // nullptr: not an address
  } const Cas[] = {
      {u" 192. 168 .0.1 ", u"192.168.0.1"}, {u"255.255.255.255", u"255.255.255.255"},
      {u"1.2.3", u"1.2.0.3"},               {u"10.1", u"10.0.0.1"},
      {u"0x7f.1", u"127.0.0.1"},            {u"010.0.0.1", u"8.0.0.1"},
      {u"3232235521", u"192.168.0.1"},      {u"300.1.1.1", nullptr},
      {u"abc", nullptr},                    {u"", nullptr},
      {u"1..2.3", nullptr},                 {u"1.2.3.4.5", nullptr},
      {u"1.2.3.256", nullptr},              {u"1.2.65536", nullptr},
      {u"09.1.1.1", nullptr},               {u"0x.1.1.1", nullptr},
      {u"-1.2.3.4", nullptr},               {u"1.2.3.4x", nullptr},
      {u"1.2.3.4\u00A0", nullptr},
  };
  for (const auto& C : Cas) {
    const auto A = TIPAddress::Parse(C.Texte);
    if (C.Attendu) {
      ASSERT_TRUE(A.has_value()) << StringVersUtf8(C.Texte);
      EXPECT_EQ(A->ToString(), C.Attendu);
    } else {
      EXPECT_FALSE(A.has_value()) << StringVersUtf8(C.Texte);
    }
  }
}

TEST(IPAddress, ValeursEtOrdreDesOctets) {
  const TIPAddress L = TIPAddress::Loopback();
  EXPECT_EQ(L.Address(), 0x0100007Fu);  // first octet in the lowest byte
  EXPECT_EQ(L.AddressFamily(), 2u);
  EXPECT_EQ(L.GetAddressBytes(), (TypeAddressIPV4InBytes{127, 0, 0, 1}));
  EXPECT_TRUE(TIPAddress::Parse(u"127.5.6.7")->IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse(u"128.0.0.1")->IsLoopback());
  EXPECT_EQ(TIPAddress::EnChaine(TIPAddress::Any().Address()), u"0.0.0.0");
  EXPECT_EQ(TIPAddress::Broadcast().ToString(), u"255.255.255.255");
  // The expected values are those of a little-endian host, where the conversion reverses the
  // bytes.
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t(0x01020304)), 0x04030201u);
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(uint16_t(0x0102)), 0x0201u);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint64_t(0x0102030405060708)), 0x0807060504030201u);
  EXPECT_TRUE(TIPAddress::Equal(L, TIPAddress::Parse(u"127.0.0.1")));
  EXPECT_FALSE(TIPAddress::Equal(L, std::nullopt));
  Byte A, B, C, D;
  EXPECT_TRUE(TIPAddress::Parse(u"1.2.3.4", A, B, C, D));
  EXPECT_EQ((std::array<Byte, 4>{A, B, C, D}), (std::array<Byte, 4>{1, 2, 3, 4}));
  // A failure overwrites the four outputs with zeros instead of leaving the 1, 2, 3, 4 of the
  // previous call.
  EXPECT_FALSE(TIPAddress::Parse(u"x", A, B, C, D));
  EXPECT_EQ((std::array<Byte, 4>{A, B, C, D}), (std::array<Byte, 4>{0, 0, 0, 0}));
}

TEST(IPAddress, TryParse) {
  String Formattee;
  // The result is the error, so a null reference means success, the opposite of a usual Boolean.
  EXPECT_FALSE(TIPAddress::TryParse(u"1.2.3", Formattee));
  EXPECT_EQ(Formattee, u"1.2.0.3");
  const TRef<IErreur> E = TIPAddress::TryParse(u"abc", Formattee);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->GetMessage(), u"la chaîne abc n'est pas une adresse valide");
  EXPECT_TRUE(Formattee.empty());
}

TEST(PlagesAdressesIp, Plages) {
  TPlageAdressesIp P;
  EXPECT_EQ(P.EnChaine(), u"\"\"");
  EXPECT_TRUE(P.Initialiser(u"10.0.0.1-10.0.0.9"));
  EXPECT_TRUE(P.Contient(TIPAddress::Parse(u"10.0.0.5")));
  // The upper bound belongs to the range.
  EXPECT_TRUE(P.Contient(TIPAddress::Parse(u"10.0.0.9")));
  EXPECT_FALSE(P.Contient(TIPAddress::Parse(u"10.0.0.10")));
  EXPECT_FALSE(P.Contient(std::nullopt));
  EXPECT_EQ(P.EnChaine(), u"10.0.0.1-10.0.0.9");
  EXPECT_TRUE(P.Initialiser(u"0.0.0.0-255.255.255.255"));
  EXPECT_TRUE(P.Contient(TIPAddress::Parse(u"200.1.1.1")));
  EXPECT_TRUE(P.Initialiser(u"10.0.0.9-10.0.0.1"));  // reversed: holds nothing
  EXPECT_FALSE(P.Contient(TIPAddress::Parse(u"10.0.0.5")));
  EXPECT_FALSE(P.Initialiser(u"10.0.0.1-x"));
  // A refused text does not keep the previous range: it is reset to the empty one.
  EXPECT_EQ(P.EnChaine(), u"\"\"");
}

TEST(PlagesAdressesIp, Listes) {
  TPlagesAdressesIp L;
  EXPECT_EQ(L.EnChaine(), u"");
  EXPECT_TRUE(L.Initialiser(u"127.0.0.1; 192.168.0.1-192.168.0.254"));
  EXPECT_TRUE(L.Contient(TIPAddress::Parse(u"127.0.0.1")));
  EXPECT_TRUE(L.Contient(TIPAddress::Parse(u"192.168.0.50")));
  EXPECT_FALSE(L.Contient(TIPAddress::Parse(u"10.0.0.1")));
  // Spaces are dropped, a single address is written without a dash, and each segment ends with a
  // semicolon, the last included.
  EXPECT_EQ(L.EnChaine(), u"127.0.0.1;192.168.0.1-192.168.0.254;");
  // After an invalid segment, the later ones hold nothing.
  EXPECT_FALSE(L.Initialiser(u"127.0.0.1;pas une adresse;10.0.0.1"));
  // The invalid segment and those after it still count as entries.
  EXPECT_EQ(L.Count(), 3);
  EXPECT_TRUE(L.Contient(TIPAddress::Parse(u"127.0.0.1")));
  EXPECT_FALSE(L.Contient(TIPAddress::Parse(u"10.0.0.1")));
}

}  // namespace
}  // namespace qv
