// The grid's sizes in its stored form: the column widths and row heights written as lists and
// read back, every count and size of a read checked before anything is allocated or changed.
#include <array>
#include <string>
#include <string_view>

#include "core/base/OctetsLE.h"
#include "core/base/RessourcesFlux.h"
#include "ui/widgets/KrTListe.h"

namespace qv {

namespace {
// The stored form is one byte giving the number of lists (0 to 2), then for each list a length
// byte, the characters of its name, a four-byte count and that many four-byte sizes. The names
// alone tell the lists apart when read back, so changing one makes LireExtents refuse data already
// written.
constexpr std::string_view cNomLargeurs = "ColWidths";
constexpr std::string_view cNomHauteurs = "RowHeights";

[[noreturn]] void Refuser() { throw EReadError(Texte(SErreurLectureFlux)); }

// The same sizes: both absent, or both present with the same entries.
bool MemesTailles(const std::optional<std::vector<int>>& A, const std::optional<std::vector<int>>& B) {
  if (A.has_value() != B.has_value()) return false;
  return !A || *A == *B;
}

void EcrireEntier(TStream& AFlux, Integer AValeur) {
  Byte Octets[4];
  EcrireIntegerLE(Octets, AValeur);
  AFlux.WriteBuffer(Octets, 4);
}

void EcrireListe(TStream& AFlux, std::string_view ANom, int ANombre, const std::function<int(int)>& ATaille) {
  // The length goes into a single byte, so a name may not exceed 255 characters; "ColWidths" is
  // written as 9.
  const Byte Longueur = Byte(ANom.size());
  AFlux.WriteBuffer(&Longueur, 1);
  AFlux.WriteBuffer(ANom.data(), Int64(ANom.size()));
  EcrireEntier(AFlux, ANombre);
  for (int I = 0; I < ANombre; ++I) EcrireEntier(AFlux, ATaille(I));
}

Byte LireOctet(TStream& AFlux) {
  Byte B = 0;
  if (AFlux.Read(&B, 1) != 1) Refuser();
  return B;
}

Integer LireEntier(TStream& AFlux) {
  Byte Octets[4];
  if (AFlux.Read(Octets, 4) != 4) Refuser();
  return LireIntegerLE(Octets);
}
}  // namespace

void TKrTCustomAbstractList::EcrireExtents(TStream& AFlux, const TKrTCustomAbstractList* AAncetre) const {
  // With an ancestor a list is written only when it differs from the ancestor's, otherwise only
  // when the sizes are set. The difference may be that the ancestor alone has sizes, which is why
  // the values come from ColWidths(I) and not straight from FColWidths.
  const bool Largeurs = SauverExtents && (AAncetre ? !MemesTailles(AAncetre->FColWidths, FColWidths) : FColWidths.has_value());
  const bool Hauteurs =
      SauverExtents && (AAncetre ? !MemesTailles(AAncetre->FRowHeights, FRowHeights) : FRowHeights.has_value());
  const Byte Nombre = Byte(int(Largeurs) + int(Hauteurs));
  AFlux.WriteBuffer(&Nombre, 1);
  if (Largeurs) EcrireListe(AFlux, cNomLargeurs, FColCount, [this](int I) { return ColWidths(I); });
  if (Hauteurs) EcrireListe(AFlux, cNomHauteurs, FRowCount, [this](int I) { return RowHeights(I); });
}

void TKrTCustomAbstractList::LireExtents(TStream& AFlux) {
  const Byte Nombre = LireOctet(AFlux);
  if (Nombre > 2) Refuser();
  // Both lists are gathered here first, so that a bad second list leaves the first one unapplied
  // too.
  std::optional<std::vector<int>> Largeurs, Hauteurs;
  for (Byte K = 0; K < Nombre; ++K) {
    const Byte Longueur = LireOctet(AFlux);
    std::array<char, 255> Nom{};
    if (AFlux.Read(Nom.data(), Longueur) != Longueur) Refuser();
    const std::string_view Lu(Nom.data(), Longueur);
    const bool EstLargeurs = Lu == cNomLargeurs;
    if (!EstLargeurs && Lu != cNomHauteurs) Refuser();
    std::optional<std::vector<int>>& Liste = EstLargeurs ? Largeurs : Hauteurs;
    // A name met twice is refused; the two lists may come in either order.
    if (Liste) Refuser();
    // One size per column (row) of the grid, all of them in the stream.
    const Integer Compte = LireEntier(AFlux);
    if (Compte != (EstLargeurs ? FColCount : FRowCount)) Refuser();
    // The product is taken in 64 bits so that it cannot overflow; 3 columns need 12 bytes left.
    if (AFlux.GetSize() - AFlux.GetPosition() < Int64(Compte) * 4) Refuser();
    Liste.emplace();
    Liste->reserve(size_t(Compte));
    for (Integer I = 0; I < Compte; ++I) {
      const Integer Taille = LireEntier(AFlux);
      if (Taille < 0 || Taille > cTailleMaxExtent) Refuser();
      Liste->push_back(Taille);
    }
  }
  // The data is read through and checked even when the sizes are not kept, which leaves the stream
  // just after it.
  if (!SauverExtents) return;
  if (Largeurs)
    for (int I = 0; I < int(Largeurs->size()); ++I) SetColWidths(I, (*Largeurs)[size_t(I)]);
  if (Hauteurs)
    for (int I = 0; I < int(Hauteurs->size()); ++I) SetRowHeights(I, (*Hauteurs)[size_t(I)]);
}

}  // namespace qv
