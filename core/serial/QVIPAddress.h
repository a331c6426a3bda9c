// TIPAddress: an IPv4 address as a value (the transport's endpoints and black-listing, the
// users base's server profiles, the security settings, the HTTP handlers' allowed callers), and
// TPlageAdressesIp / TPlagesAdressesIp, inclusive ranges of addresses written as text:
// addresses or ranges "start-end" separated by ";".
//
// The address is held in network order as the 32-bit value whose lowest byte is the first
// octet (127.0.0.1 is 0x0100007F), whatever the host's byte order.
//
// Parsing (Parse, TryParse, the ranges): blanks are removed, then the text is read by the
// classic inet_aton rules: one to four parts separated by "."; each part decimal, octal with a
// leading 0 or hexadecimal with a leading 0x; with fewer than four parts the last one fills the
// remaining bytes ("1.2.3" is 1.2.0.3, "10.1" is 10.0.0.1), and every part must fit what it
// fills. Anything else (an empty part, a sign, a part too large, a character that is not a
// digit of the part's base) is not an address. Invalid text never raises.
#pragma once

#include <optional>
#include <vector>

#include "core/serial/Erreur.h"

namespace qv {

using TypeAddressIPV4InBytes = std::array<Byte, 4>;

class TIPAddress {
 public:
  static constexpr Cardinal AF_INET_FAMILLE = 2;

  // The address as its 32-bit network-order value, or as its four octets, first one first.
  explicit TIPAddress(Cardinal AAdresse = 0) noexcept : FAddress(AAdresse) {}
  explicit TIPAddress(const TypeAddressIPV4InBytes& AAdresse) noexcept;

  static TIPAddress Any() noexcept { return TIPAddress(0u); }
  static TIPAddress Broadcast() noexcept { return TIPAddress(0xFFFFFFFFu); }
  static TIPAddress Loopback() noexcept;

  // False when either is absent.
  static Boolean Equal(const std::optional<TIPAddress>& A1, const std::optional<TIPAddress>& A2) noexcept;

  Cardinal Address() const noexcept { return FAddress; }
  Cardinal AddressFamily() const noexcept { return FAddressFamily; }
  TypeAddressIPV4InBytes GetAddressBytes() const noexcept;
  Boolean IsLoopback() const noexcept { return (FAddress & 0xFF) == 127; }

  // The bytes of the value in reverse order.
  static uint64_t HostToNetworkOrder(uint64_t ANombre) noexcept;
  static uint32_t HostToNetworkOrder(uint32_t ANombre) noexcept;
  static uint16_t HostToNetworkOrder(uint16_t ANombre) noexcept;
  static uint64_t NetworkToHostOrder(uint64_t ANombre) noexcept { return HostToNetworkOrder(ANombre); }
  static uint32_t NetworkToHostOrder(uint32_t ANombre) noexcept { return HostToNetworkOrder(ANombre); }
  static uint16_t NetworkToHostOrder(uint16_t ANombre) noexcept { return HostToNetworkOrder(ANombre); }

  // Empty when the text is not an address.
  static std::optional<TIPAddress> Parse(StringView AChaine);
  // The four octets, AIp_1 the first; all 0 and false when the text is not an address.
  static Boolean Parse(StringView AChaine, Byte& AIp_1, Byte& AIp_2, Byte& AIp_3, Byte& AIp_4);
  // Nil when the text is an address, else an error "la chaîne ... n'est pas une adresse valide".
  static TRef<IErreur> TryParse(StringView AChaine);
  // The same; AIPFormattee receives the dotted text of the address (empty when invalid).
  static TRef<IErreur> TryParse(StringView AChaine, String& AIPFormattee);

  // Four decimal octets separated by ".".
  static String EnChaine(Cardinal AAdresse);
  String ToString() const { return EnChaine(FAddress); }

  friend bool operator==(const TIPAddress&, const TIPAddress&) = default;

 private:
  Cardinal FAddress;
  Cardinal FAddressFamily = AF_INET_FAMILLE;
};

// One inclusive range; either end may be missing (a range not parsed, or parsed from a text
// that is not an address), and such a range contains nothing.
class TPlageAdressesIp {
 public:
  // Both ends the given address, or copies of both; each answers whether both ends exist.
  Boolean Initialiser(const std::optional<TIPAddress>& ADebutFin);
  Boolean Initialiser(const std::optional<TIPAddress>& ADebut, const std::optional<TIPAddress>& AFin);
  // "a.b.c.d" or "start-end" (split at the first "-").
  Boolean Initialiser(StringView APlageStr);

  // Two double quotes when an end is missing, the address when both ends are equal, else
  // start "-" end.
  String EnChaine() const;
  // Start <= address <= end, compared in host order; a range whose start lies above its end
  // contains nothing.
  Boolean Contient(const std::optional<TIPAddress>& AAdresse) const;

  const std::optional<TIPAddress>& Debut() const { return FDebut; }
  const std::optional<TIPAddress>& Fin() const { return FFin; }

 private:
  std::optional<TIPAddress> FDebut;
  std::optional<TIPAddress> FFin;
};

class TPlagesAdressesIp {
 public:
  void Vider() { FPlages.clear(); }
  void Ajouter(TPlageAdressesIp APlage) { FPlages.push_back(std::move(APlage)); }
  // Ranges separated by ";", in the text's order. False as soon as one segment is not a valid
  // range: that segment and every later one are kept unparsed and contain nothing.
  Boolean Initialiser(StringView APlagesStr);
  // Each range's text followed by ";"; empty for an empty list.
  String EnChaine() const;
  Boolean Contient(const std::optional<TIPAddress>& AAdresse) const;

  Integer Count() const { return static_cast<Integer>(FPlages.size()); }
  const TPlageAdressesIp& Plage(Integer AIndice) const { return FPlages.at(static_cast<size_t>(AIndice)); }

 private:
  std::vector<TPlageAdressesIp> FPlages;
};

}  // namespace qv
