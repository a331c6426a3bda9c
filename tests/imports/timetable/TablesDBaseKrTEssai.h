// Tiny dBASE tables of the product's export for the readers' tests, written by the system's own
// dBASE writer: fields by name and kind ('C' text, 'N' number, 'D' "yyyymmdd" date, 'L' logical),
// rows as texts in field order (an empty text leaves a number or date blank). A table is read
// with one reader through the driver's traversal, its reports written down.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/systeme/DBase.h"
#include "core/systeme/I_ExportTable.h"
#include "imports/timetable/LecteursKrT.h"

namespace qv {
namespace test {

struct TChampKrTEssai {
  String Nom;
  char Genre;
  Byte Largeur = 20;
  Byte Decimales = 0;
};

inline TDateTime DateKrTEssai(const String& AAAAAMMJJ) {
  auto N = [&](size_t A, size_t L) {
    Word V = 0;
    for (size_t I = A; I < A + L; ++I) V = static_cast<Word>(V * 10 + (AAAAAMMJJ[I] - u'0'));
    return V;
  };
  return EncodeDate(N(0, 4), N(4, 2), N(6, 2));
}

class TTableKrTEssai {
 public:
  TTableKrTEssai(const String& ANom, std::vector<TChampKrTEssai> AChamps, const std::vector<std::vector<String>>& ALignes)
      : FNom(ANom) {
    TRef<IExportTable> Export = CreerExportDBase(ANom);
    std::vector<TRef<IChampExportChaine>> Textes(AChamps.size());
    std::vector<TRef<IChampExportNum>> Nombres(AChamps.size());
    std::vector<TRef<IChampExportDate>> Dates(AChamps.size());
    std::vector<TRef<IChampExportBool>> Logiques(AChamps.size());
    for (size_t I = 0; I < AChamps.size(); ++I) {
      const TChampKrTEssai& C = AChamps[I];
      switch (C.Genre) {
        case 'C': Export->AjouterChampChaine(C.Nom, C.Largeur, u"", Textes[I]); break;
        case 'N': Export->AjouterChampNumerique(C.Nom, C.Largeur, C.Decimales, u"", Nombres[I]); break;
        case 'D': Export->AjouterChampDate(C.Nom, 8, u"", Dates[I]); break;
        default: Export->AjouterChampBooleen(C.Nom, 1, u"", Logiques[I]); break;
      }
    }
    EXPECT_TRUE(Export->EcrireEntete());
    for (const auto& Ligne : ALignes) {
      Export->NouvelEnregistrement();
      for (size_t I = 0; I < AChamps.size() && I < Ligne.size(); ++I) {
        const String& V = Ligne[I];
        if (Textes[I]) Textes[I]->SetValeur(V, true);  // the export's code page, 850
        else if (V.empty()) continue;
        else if (Nombres[I]) Nombres[I]->SetValeur(std::stod(StringVersUtf8(V)));
        else if (Dates[I]) Dates[I]->SetDate(DateKrTEssai(V));
        else if (Logiques[I]) Logiques[I]->SetValeur(V == u"T");
      }
      Export->EcrireEnregistrement();
    }
    Export->Terminer(FFlux);
  }

  // Every live record handed to the action, as the driver does; what the dBASE layer reports is
  // kept in Rapports.
  void Lire(TypeActionLecteurKrT AAction) {
    ASSERT_TRUE(FFlux && FFlux->GetFlux());
    TFichierDBase::ParcourirFlux(*FFlux->GetFlux(), FNom, TypeActionDBase(AAction),
                                 [this](const String& A) { Rapports.push_back(A); });
  }

  // The written table, as the export's collection holds it.
  const TRef<IFluxImportExport>& Flux() const { return FFlux; }

  std::vector<String> Rapports;

 private:
  String FNom;
  TRef<IFluxImportExport> FFlux;
};

}  // namespace test
}  // namespace qv
