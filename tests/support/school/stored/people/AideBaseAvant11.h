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

// The 316-byte header of the files of the later layout: the signature, the file layout, the
// base's version (an empty counted application name of 255, then four Cardinals), the base's
// identifier (a length byte and 39 ANSI characters).
inline TBytes EnteteFichierIdentifie(Word ASignature, Byte AVersionFichier, const TParametresFixesEssai& P,
                                     const std::string& AIdentifiant) {
  TBytes H(316, 0);
  PlacerValeur<Word>(H, 0, ASignature);
  H[2] = AVersionFichier;
  for (size_t I = 0; I < 4; ++I) PlacerValeur<Cardinal>(H, 260 + 4 * I, P.Version[I]);
  PlacerTexte(H, 276, 39, AIdentifiant);
  return H;
}

// Writes the base's files under ANom, the stored base ANet telling which files a base of P's
// version has (ANet is set to that version and name). AIdentifiant empty: the oldest layout (the
// main file begins with the fixed layout, the per-table files have no header); else the later
// one, every file beginning with the 316-byte header holding that identifier (the main file's
// signature 0xFF00, the per-table files' 0xEDBD followed by their identifier counter,
// ACompteur). A record whose size is not a multiple of its table's is a fault of the test.
inline void EcrireBaseAvant11(TNetBase& ANet, const String& ANom, const TParametresFixesEssai& P,
                              const std::map<String, TBytes>& AEnregistrements = {},
                              const std::string& AIdentifiant = {}, Cardinal ACompteur = 100) {
  ANet.SetProduitOrigine(PQV_VELTRAC);
  ANet.SetVersion(CreerVersion({P.Version[0], P.Version[1], P.Version[2], P.Version[3]}), true);
  ANet.SetNomFichier(ANom, false);
  const bool Entetes = !AIdentifiant.empty();
  TBytes Principal = Entetes ? EnteteFichierIdentifie(0xFF00, 1, P, AIdentifiant) : TBytes();
  const TBytes Parametres = OctetsParametresFixes(P);
  Principal.insert(Principal.end(), Parametres.begin(), Parametres.end());
  EcrireOctetsFichier(ANom, Principal);
  size_t Utilises = 0;
  for (Integer I = 1; I < ANet.NombreFichiers(); ++I) {
    TNetFichier& Fichier = *ANet.GetFichier(I);
    const size_t R = static_cast<size_t>(TailleEnregistrementFichier(Fichier));
    TBytes Octets = Entetes ? EnteteFichierIdentifie(0xEDBD, 2, P, AIdentifiant) : TBytes();
    if (Entetes) Octets.resize(Octets.size() + 4), PlacerValeur<Cardinal>(Octets, 316, ACompteur);
    Octets.insert(Octets.end(), R, 0xFF);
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
