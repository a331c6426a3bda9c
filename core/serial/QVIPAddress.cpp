#include "core/serial/QVIPAddress.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SChaineNonAdresseValide, u"la chaîne %s n'est pas une adresse valide")

namespace {

// One part of a dotted address by the inet_aton rules: "0x"/"0X" then hexadecimal digits, a
// leading "0" then octal digits, else decimal digits; at least one digit; at most AMaximum.
bool LirePartie(StringView APartie, uint64_t AMaximum, uint64_t& AValeur) {
  // The prefix picks the base: "10" is 10, "010" is 8 and "0x10" is 16. A lone "0" is too short
  // for either prefix and stays decimal.
  unsigned Base = 10;
  size_t I = 0;
  if (APartie.size() >= 2 && APartie[0] == u'0' && (APartie[1] == u'x' || APartie[1] == u'X')) {
    Base = 16;
    I = 2;
  } else if (APartie.size() >= 2 && APartie[0] == u'0') {
    Base = 8;
    I = 1;
  }
  if (I >= APartie.size()) return false;  // an empty part, or "0x" without digits
  uint64_t V = 0;
  for (; I < APartie.size(); ++I) {
    const char16_t C = APartie[I];
    unsigned Chiffre;
    if (C >= u'0' && C <= u'9') Chiffre = C - u'0';
    else if (C >= u'a' && C <= u'f') Chiffre = 10 + (C - u'a');
    else if (C >= u'A' && C <= u'F') Chiffre = 10 + (C - u'A');
    else return false;
    // Rejects digits too large for the base, such as the 8 in "08" or a letter in a decimal part.
    if (Chiffre >= Base) return false;
    V = V * Base + Chiffre;
    // Checking after each digit keeps V within 32 bits before the next multiplication, so the
    // 64-bit arithmetic cannot overflow however long the part is.
    if (V > AMaximum) return false;
  }
  AValeur = V;
  return true;
}

// The dotted text as the four octets' 32-bit value, first octet highest (host order).
bool LireAdresse(StringView AChaine, uint32_t& AHote) {
  // Spaces and tabs are dropped wherever they stand, so "10. 1" reads as "10.1".
  String Texte;
  for (char16_t C : AChaine)
    if (C != u' ' && C != u'\t') Texte += C;
  uint64_t Parties[4];
  size_t N = 0;
  size_t Debut = 0;
  for (;;) {
    const size_t Point = Texte.find(u'.', Debut);
    const StringView Partie = StringView(Texte).substr(Debut, Point == String::npos ? String::npos : Point - Debut);
    // A fifth part is refused before it is stored, which keeps N inside the array.
    if (N == 4) return false;
    // Each part but the last is one octet; the last fills the bytes that remain.
    Parties[N] = 0;
    if (!LirePartie(Partie, 0xFFFFFFFFull, Parties[N])) return false;
    ++N;
    if (Point == String::npos) break;
    Debut = Point + 1;
  }
  for (size_t I = 0; I + 1 < N; ++I)
    if (Parties[I] > 0xFF) return false;
  // With N parts the last covers 5 - N bytes. "1.2.772" has three, so the limit is 0xFFFF; 772 is
  // 0x0304 and the address is 1.2.3.4. Likewise "10.1" is 10.0.0.1.
  const uint64_t MaximumDernier = 0xFFFFFFFFull >> (8 * (N - 1));
  if (Parties[N - 1] > MaximumDernier) return false;
  uint32_t V = static_cast<uint32_t>(Parties[N - 1]);
  for (size_t I = 0; I + 1 < N; ++I) V |= static_cast<uint32_t>(Parties[I]) << (8 * (3 - I));
  AHote = V;
  return true;
}

}  // namespace

TIPAddress::TIPAddress(const TypeAddressIPV4InBytes& AAdresse) noexcept
    : FAddress(Cardinal(AAdresse[0]) | Cardinal(AAdresse[1]) << 8 | Cardinal(AAdresse[2]) << 16 |
               Cardinal(AAdresse[3]) << 24) {}

TIPAddress TIPAddress::Loopback() noexcept { return TIPAddress(TypeAddressIPV4InBytes{127, 0, 0, 1}); }

// Two absent addresses are not equal: both must be present.
Boolean TIPAddress::Equal(const std::optional<TIPAddress>& A1, const std::optional<TIPAddress>& A2) noexcept {
  return A1 && A2 && A1->FAddress == A2->FAddress;
}

TypeAddressIPV4InBytes TIPAddress::GetAddressBytes() const noexcept {
  return {Byte(FAddress), Byte(FAddress >> 8), Byte(FAddress >> 16), Byte(FAddress >> 24)};
}

uint64_t TIPAddress::HostToNetworkOrder(uint64_t ANombre) noexcept {
  // Each half is swapped and the halves change places: 0x0102030405060708 becomes
  // 0x0807060504030201.
  return uint64_t(HostToNetworkOrder(uint32_t(ANombre))) << 32 | HostToNetworkOrder(uint32_t(ANombre >> 32));
}

uint32_t TIPAddress::HostToNetworkOrder(uint32_t ANombre) noexcept {
  // The bytes are reversed unconditionally, which matches network order on a little-endian host.
  // Applying it twice gives the number back.
  return (ANombre >> 24) | ((ANombre >> 8) & 0xFF00u) | ((ANombre << 8) & 0xFF0000u) | (ANombre << 24);
}

uint16_t TIPAddress::HostToNetworkOrder(uint16_t ANombre) noexcept {
  return static_cast<uint16_t>((ANombre >> 8) | (ANombre << 8));
}

std::optional<TIPAddress> TIPAddress::Parse(StringView AChaine) {
  uint32_t Hote;
  if (!LireAdresse(AChaine, Hote)) return std::nullopt;
  return TIPAddress(TypeAddressIPV4InBytes{Byte(Hote >> 24), Byte(Hote >> 16), Byte(Hote >> 8), Byte(Hote)});
}

Boolean TIPAddress::Parse(StringView AChaine, Byte& AIp_1, Byte& AIp_2, Byte& AIp_3, Byte& AIp_4) {
  const auto Adresse = Parse(AChaine);
  const TypeAddressIPV4InBytes O = Adresse ? Adresse->GetAddressBytes() : TypeAddressIPV4InBytes{};
  AIp_1 = O[0];
  AIp_2 = O[1];
  AIp_3 = O[2];
  AIp_4 = O[3];
  return Adresse.has_value();
}

TRef<IErreur> TIPAddress::TryParse(StringView AChaine) {
  String Ignoree;
  return TryParse(AChaine, Ignoree);
}

// A null reference means success. On failure the output text is emptied and the error quotes the
// text as received, blanks included.
TRef<IErreur> TIPAddress::TryParse(StringView AChaine, String& AIPFormattee) {
  const auto Adresse = Parse(AChaine);
  AIPFormattee = Adresse ? Adresse->ToString() : String();
  if (Adresse) return {};
  return TRef<IErreur>(Construire<TErreur>(true, Texte(SChaineNonAdresseValide, {String(AChaine)})));
}

String TIPAddress::EnChaine(Cardinal AAdresse) {
  return Format(u"%d.%d.%d.%d", {Integer(AAdresse & 0xFF), Integer((AAdresse >> 8) & 0xFF),
                                 Integer((AAdresse >> 16) & 0xFF), Integer(AAdresse >> 24)});
}

Boolean TPlageAdressesIp::Initialiser(const std::optional<TIPAddress>& ADebutFin) {
  return Initialiser(ADebutFin, ADebutFin);
}

Boolean TPlageAdressesIp::Initialiser(const std::optional<TIPAddress>& ADebut, const std::optional<TIPAddress>& AFin) {
  // Both ends are stored even when one is absent; the other methods then treat the range as empty.
  FDebut = ADebut;
  FFin = AFin;
  return FDebut && FFin;
}

Boolean TPlageAdressesIp::Initialiser(StringView APlageStr) {
  const size_t Tiret = APlageStr.find(u'-');
  if (Tiret == StringView::npos) return Initialiser(TIPAddress::Parse(APlageStr));
  // The split is at the first hyphen. A second one stays in the end address, which then fails to
  // parse.
  return Initialiser(TIPAddress::Parse(APlageStr.substr(0, Tiret)), TIPAddress::Parse(APlageStr.substr(Tiret + 1)));
}

String TPlageAdressesIp::EnChaine() const {
  if (!FDebut || !FFin) return u"\"\"";
  if (*FDebut == *FFin) return FDebut->ToString();
  return FDebut->ToString() + u"-" + FFin->ToString();
}

Boolean TPlageAdressesIp::Contient(const std::optional<TIPAddress>& AAdresse) const {
  if (!FDebut || !FFin || !AAdresse) return false;
  const uint32_t D = TIPAddress::NetworkToHostOrder(uint32_t(FDebut->Address()));
  const uint32_t F = TIPAddress::NetworkToHostOrder(uint32_t(FFin->Address()));
  const uint32_t A = TIPAddress::NetworkToHostOrder(uint32_t(AAdresse->Address()));
  return D <= A && A <= F;
}

Boolean TPlagesAdressesIp::Initialiser(StringView APlagesStr) {
  // The list is replaced, not extended. An empty text gives an empty list and succeeds.
  Vider();
  Boolean Ok = true;
  String Reste(APlagesStr);
  while (!Reste.empty()) {
    const size_t PointVirgule = Reste.find(u';');
    const String Segment = Reste.substr(0, PointVirgule);
    TPlageAdressesIp Plage;
    // After the first failure later segments are not parsed, yet each still adds an empty range.
    if (Ok) Ok = Plage.Initialiser(Segment);
    Ajouter(std::move(Plage));
    Reste = PointVirgule == String::npos ? String() : String(Trim(StringView(Reste).substr(PointVirgule + 1)));
  }
  return Ok;
}

String TPlagesAdressesIp::EnChaine() const {
  String R;
  for (const auto& P : FPlages) R += P.EnChaine() + u";";
  return R;
}

Boolean TPlagesAdressesIp::Contient(const std::optional<TIPAddress>& AAdresse) const {
  // Ranges may overlap or come in any order, since the first match decides.
  for (const auto& P : FPlages)
    if (P.Contient(AAdresse)) return true;
  return false;
}

}  // namespace qv
