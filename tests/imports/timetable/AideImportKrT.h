// What the tests of the timetable import's importers share: the school base of the domain
// helpers' tests with every local service, the product's tables of one run, and the run's context
// over them; small makers of base and product records.
#pragma once

#include <memory>

#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {

class ImportKrTEssai : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    TXiAutorisationProfesseur& Profils = *FBase->Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur Profil;
    Profils.InitialiserContenu(Profil);
    Profil.Libelle = u"Professeurs";
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Profils.Creer(Profil);
    CreerTablesKrT(FTables);
    FContexte = std::make_unique<TContexteImportKrT>(FTables);
  }
  void TearDown() override {
    FContexte.reset();
    LibererTablesKrT(FTables);
    BaseCourante::TearDown();
  }

  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }

  // A base class made as a stored table loads it; a base teacher through its service.
  Cardinal ClasseBase(const String& ANom) {
    return ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) { C.Nom = ANom; });
  }
  Cardinal ProfesseurBase(const String& ANom, const String& APrenom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, APrenom, N);
    return N;
  }
  // A product teacher of that ident: one person, the defaults of the product's reader.
  Cardinal ProfesseurKrT(Cardinal AIdent, const String& ANom, const String& APrenom, Cardinal AIdentVLT = 0) {
    TypeProfesseurKrT P;
    InitialiserProfesseurKrT(P);
    P.Ident = AIdent;
    P.NomKrT = ANom;
    P.PrenomKrT = APrenom;
    P.NombreDOccurences = 1;
    P.IdentProfesseurVLT = AIdentVLT;
    return FTables.XiProfesseurKrT->Creer(P);
  }
  TypeProfesseurKrT LireProfesseurKrT(Cardinal ANumero) { return FTables.XiProfesseurKrT->Lire(ANumero); }
  template <class F>
  void ChangerProfesseurKrT(Cardinal ANumero, F&& AChanger) {
    TypeProfesseurKrT P = LireProfesseurKrT(ANumero);
    AChanger(P);
    ASSERT_TRUE(FTables.XiProfesseurKrT->Modifier(ANumero, P));
  }

  Cardinal FIdent = 5000;
  TTablesKrT FTables;
  std::unique_ptr<TContexteImportKrT> FContexte;
};

}  // namespace test
}  // namespace qv
