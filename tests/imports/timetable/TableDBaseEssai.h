// Tiny dBASE tables for the readers' tests, written by the dBASE writer: the fields given as
// "NOM:C20 PLACE:N6 DEBUT:D8" (name, type letter, width), each record as its texts in field order
// (a number in decimal, a date as yyyymmdd, an empty text left blank); then each record handed
// to a reader as the import's driver does.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/DBase.h"
#include "imports/timetable/EtatLectureKrT.h"

namespace qv {
namespace test {

struct TTableDBaseEssai {
  String FNom;
  TRef<IFluxImportExport> FFlux;

  TTableDBaseEssai(const String& ANom, const std::string& AChamps, const std::vector<std::vector<std::string>>& ALignes)
      : FNom(ANom) {
    TRef<IExportTable> E = CreerExportDBase(ANom);
    struct TChamp {
      char Genre;
      TRef<IChampExportChaine> C;
      TRef<IChampExportNum> N;
      TRef<IChampExportDate> D;
    };
    std::vector<TChamp> Champs;
    std::istringstream Flux(AChamps);
    std::string Mot;
    while (Flux >> Mot) {
      const size_t Deux = Mot.find(':');
      const String Nom = Utf8VersString(Mot.substr(0, Deux));
      const char Genre = Mot[Deux + 1];
      const Byte Largeur = static_cast<Byte>(std::stoi(Mot.substr(Deux + 2)));
      TChamp C{Genre, {}, {}, {}};
      if (Genre == 'C') E->AjouterChampChaine(Nom, Largeur, u"", C.C);
      if (Genre == 'N') E->AjouterChampNumerique(Nom, Largeur, 0, u"", C.N);
      if (Genre == 'D') E->AjouterChampDate(Nom, Largeur, u"", C.D);
      Champs.push_back(C);
    }
    EXPECT_TRUE(E->EcrireEntete());
    for (const auto& Ligne : ALignes) {
      E->NouvelEnregistrement();
      for (size_t I = 0; I < Ligne.size() && I < Champs.size(); ++I) {
        const std::string& V = Ligne[I];
        if (V.empty()) continue;
        if (Champs[I].C) Champs[I].C->SetValeur(Utf8VersString(V), true);
        if (Champs[I].N) Champs[I].N->SetValeur(std::stod(V));
        if (Champs[I].D)
          Champs[I].D->SetDate(EncodeDate(std::stoi(V.substr(0, 4)), std::stoi(V.substr(4, 2)), std::stoi(V.substr(6, 2))));
      }
      E->EcrireEnregistrement();
    }
    E->Terminer(FFlux);
  }

  // Every record to the reader, through the driver's binding.
  void Lire(TypeLecteurKrT ALecteur) const {
    TStream& F = *FFlux->GetFlux();
    F.SetPosition(0);
    TFichierDBase Fichier(FNom, F);
    Fichier.Parcourir(ActionDeLecteurKrT(ALecteur));
  }
};

// "D_1:N1 ... D_n:N1".
inline std::string ChampsSemaines(Integer ADerniere) {
  std::string R;
  for (Integer I = 1; I <= ADerniere; ++I) R += " D_" + std::to_string(I) + ":N1";
  return R;
}
// The texts of D_1 ... D_n: "1" for the weeks given.
inline std::vector<std::string> ValeursSemaines(Integer ADerniere, std::initializer_list<Integer> ASemaines) {
  std::vector<std::string> R(static_cast<size_t>(ADerniere), "0");
  for (const Integer S : ASemaines)
    if (S >= 1 && S <= ADerniere) R[static_cast<size_t>(S - 1)] = "1";
  return R;
}

}  // namespace test
}  // namespace qv
