// What the report's tests share: a students' import of three fields (Nom, Prenom, MDP) with its
// table view, a text source's settings, a fixed clock, and a report document parsed for its
// elements.
#pragma once

#include <memory>
#include <string>

#include "core/base/DateHeure.h"
#include "core/config/Xml.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/report/ImportRapportDetaille.h"

namespace qv::essai {

class TImportElevesRapport : public TImport {
 public:
  void DeclarerChamps() override {
    AjouterChamp(new TChampImportString(u"Nom", true));
    AjouterChamp(new TChampImportString(u"Prenom", false));
    AjouterChamp(new TChampImportString(u"MDP", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
};

// The view of the students' table, its source settings (";", one header line) and a mapping of
// four columns: 1 Nom, 3 MDP, 2 and 4 unmapped.
struct TContexteRapport {
  TContexteRapport() {
    FVue.FNomFichier = u"/données/eleves.csv";
    FSource.FSeparateurChamps = u';';
    FSource.FAvecEntete = true;
    FSource.FNePasImporterXPremieresLignes = 1;
    TImport* Import = static_cast<TImport*>(FVue.Table());
    FCorresp.Associer(u"1", Import->GetChampParPath(u"Nom"));
    FCorresp.Associer(u"2", nullptr);
    FCorresp.Associer(u"3", Import->GetChampParPath(u"MDP"));
    FCorresp.Associer(u"4", nullptr);
  }
  ~TContexteRapport() { DefinirHorloge(FHorloge); }

  THorloge FHorloge = DefinirHorloge([] { return EncodeDateTime(2027, 1, 2, 10, 30, 15, 0); });
  TViewImportExportTable FVue{u"Élèves", [] { return TImportExport::Creer<TImportElevesRapport>(); },
                              {{u"Nom", u"Nom", 30}, {u"Prenom", u"Prénom", 30}, {u"MDP", u"Mot de passe", 12}}, {}};
  TViewSourceImportTxt FSource;
  TCorrespondanceImport FCorresp{true};
};

// The report's document as written, parsed again.
inline TDocumentXml Document(const TRapportDetaille& ARapport) { return TDocumentXml::Analyser(ARapport.VersOctets()); }

}  // namespace qv::essai
