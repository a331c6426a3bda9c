// The files of a base of this product below 11 (one file per table), written by hand: the main
// file holds the fixed parameter layout (AideParametresFixesDor.h) and nothing else; each table
// has its own file, without header: record 0 (R bytes of 0xFF, R the table's record size in
// that version), then the records given for the file's extension, laid out from their byte
// tables by the caller.
//
//   TNetBaseVlt& Net = ...;                     // the stored base that will open the files
//   EcrireBaseAvant11(Net, Nom, P, {{u".TLG", OctetsTextes}});
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "tests/support/store/AideStore.h"
#include "core/objets/Version.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "store/NetXi.h"

namespace qv {
namespace test {

// The record size of the one stored table of a per-table file.
inline Integer TailleEnregistrementFichier(TNetFichier& AFichier) {
  auto* Table = AFichier.NombreNetDonnees() == 1 ? dynamic_cast<TNetXi*>(AFichier.GetNetDonnee(0)) : nullptr;
  if (!Table) throw std::logic_error("a per-table file without its stored table");
  return Table->TailleEnregistrementNet();
}

// The departments' records below 11 (40 bytes): the ident, the number (ANSI, capacity 2), the
// label (ANSI, capacity 32).
struct TDepartementAvant11 {
  Cardinal Ident;
  std::string Numero, Libelle;
};
inline TBytes OctetsDepartementsAvant11(const std::vector<TDepartementAvant11>& ADepartements) {
  TBytes R;
  for (const TDepartementAvant11& D : ADepartements) {
    TBytes E(40, 0);
    PlacerValeur<Cardinal>(E, 0, D.Ident);
    PlacerTexte(E, 4, 2, D.Numero);
    PlacerTexte(E, 7, 32, D.Libelle);
    R.insert(R.end(), E.begin(), E.end());
  }
  return R;
}

// Writes the base's files under ANom, the stored base ANet telling which files a base of P's
// version has (ANet is set to that version and name). A record whose size is not a multiple of
// its table's is a fault of the test.
inline void EcrireBaseAvant11(TNetBase& ANet, const String& ANom, const TParametresFixesEssai& P,
                              const std::map<String, TBytes>& AEnregistrements = {}) {
  ANet.SetProduitOrigine(PQV_VELTRAC);
  ANet.SetVersion(CreerVersion({P.Version[0], P.Version[1], P.Version[2], P.Version[3]}), true);
  ANet.SetNomFichier(ANom, false);
  EcrireOctetsFichier(ANom, OctetsParametresFixes(P));
  size_t Utilises = 0;
  for (Integer I = 1; I < ANet.NombreFichiers(); ++I) {
    TNetFichier& Fichier = *ANet.GetFichier(I);
    const size_t R = static_cast<size_t>(TailleEnregistrementFichier(Fichier));
    TBytes Octets(R, 0xFF);
    if (auto Trouve = AEnregistrements.find(Fichier.GetExtension()); Trouve != AEnregistrements.end()) {
      if (Trouve->second.size() % R != 0) throw std::logic_error("records of the wrong size");
      Octets.insert(Octets.end(), Trouve->second.begin(), Trouve->second.end());
      ++Utilises;
    }
    EcrireOctetsFichier(Fichier.GetNomComplet(), Octets);
  }
  if (Utilises != AEnregistrements.size()) throw std::logic_error("records for a file the base does not have");
}

}  // namespace test
}  // namespace qv
