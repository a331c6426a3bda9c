/*
 * Checks the views that present the fields of import and export tables: which declared fields are
 * offered, under which path and label, and in which order they are exported. Each view declares
 * its tables with a function that creates the import or export and a list of fields;
 * SetTableActive then picks the table that the later calls work on. Options go through a
 * TProprietes tree and are read back into a second view, so that nothing left in the first can
 * make a round trip succeed. The settings of an export target are tested apart, without any table.
 */
#include "imports/engine/ImportExportView.h"

#include <gtest/gtest.h>

#include "core/config/SauvegardeurProprietes.h"
#include "imports/engine/ImportExportChampsStd.h"

namespace qv {
namespace {

// The declarations below pass its address, and the labels show its text, either as a category or
// as the label of the field itself.
QV_RESOURCESTRING(SCategorieIdentite, u"Identité")

class TImportVueEleves : public TImport {
 public:
  // Ville lies two composites deep, so its path is "Responsable~Adresse~Ville". The views declare
  // it by its short name and give back the full path.
  void DeclarerChamps() override {
    AjouterChamp(new TChampImportString(u"Nom", true));
    AjouterChamp(new TChampImportString(u"Prenom", false));
    AjouterChamp(new TChampImportComposite(
        u"Responsable", false,
        {new TChampImportComposite(u"Adresse", false, {new TChampImportString(u"Ville", false)}), new TChampImportString(u"Tel", false)}));
  }
  // The views only need the declared fields; these tests never launch the import.
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
};

class TChampExportTexte : public TChampExport {
 public:
  using TChampExport::TChampExport;
};

class TExportVueEleves : public TExport {
 public:
  void DeclarerChamps() override {
    for (const char16_t* N : {u"Nom", u"Prenom", u"Classe", u"Photo"}) AjouterChamp(new TChampExportTexte(N, N, false));
  }
  void InitialiserExport(TCibleExport&) override {}
  Boolean ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
  // Photo is offered like the others but left out of the default choice, which applies when no
  // choice was saved.
  TypeListeString ChampsANePasSelectionnerAutomatiquement() const override {
    TypeListeString L;
    L.Ajouter(u"Photo");
    return L;
  }
};

// Eight entries for three fields offered, in this order: Nom, Ville, Tel. The positions expected
// in the tests count only these three.
const std::vector<TypeViewImportExportChamp> ChampsEleves = {
    {u"Nom", u"Nom", 30},
    {u"Inconnu", u"Inconnu", 10},  // names no field
    {u"Prenom", u"Prénom", 0},     // width 0
    {u"nom", u"Nom bis", 30},      // the same field again
    {u"Ville", u"Ville", 20},
    {u"Tel", u"Téléphone", 15},
    {u"Responsable", u"Responsable", 0},
    {u"Adresse", u"Adresse", 0},
};

class TVueImports : public TViewImportBase {
 public:
  void DeclarerTables() override {
    // The category comes in a list of its own here, and for Ville only: the label of Tel therefore
    // begins with its composite.
    DeclarerTable(u"Eleves", u"Élèves", [] { return TImportExport::Creer<TImportVueEleves>(); }, ChampsEleves,
                  {{u"Ville", &SCategorieIdentite}}, u"eleves.csv");
    // In this form of declaration the entry carries its label as a resource string. Prenom has
    // none, so only one field is offered.
    DeclarerTable(u"Classes", u"Classes", [] { return TImportExport::Creer<TImportVueEleves>(); },
                  std::vector<TypeViewImportExportPRS>{{u"Nom", &SCategorieIdentite, 5}, {u"Prenom", nullptr, 5}}, u"classes.csv");
  }
};

class TVueExports : public TViewExportBase {
 public:
  void DeclarerTables() override {
    // All widths are above 0, so the four fields are offered, and only the choice to export sets
    // them apart.
    DeclarerTable(u"Eleves", u"Élèves", [] { return TImportExport::Creer<TExportVueEleves>(); },
                  std::vector<TypeViewImportExportChamp>{{u"Nom", u"Nom", 10}, {u"Prenom", u"Prénom", 10},
                                                         {u"Classe", u"Classe", 5}, {u"Photo", u"Photo", 1}},
                  u"eleves.txt");
  }
};

TEST(VuesImportExport, ChampsOffertsEtLibelles) {
  auto Vue = TViewImportExportBase::Creer<TVueImports>();
  EXPECT_EQ(Vue->GetNombreTables(), 2);
  EXPECT_EQ(Vue->GetTable(), nullptr);
  EXPECT_EQ(Vue->GetNomRefTableCourante(), u"");
  // There are two tables, so 5 is out of range: the call is ignored and the position stays at -1,
  // no table active.
  Vue->SetTableActive(5);
  EXPECT_EQ(Vue->PositionCourante(), -1);
  Vue->SetTableActive(Vue->GetPositionParNomRefTable(u"Eleves"));
  TViewImportExportTable& T = *Vue->ViewTable();
  // Not offered: a name of no field, a width of 0, a field named twice (offered once).
  EXPECT_EQ(T.GetNombreChamps(), 3);
  EXPECT_EQ(T.GetNomChampParPosition(0), u"Nom");
  EXPECT_EQ(T.GetNomChampParPosition(1), u"Responsable~Adresse~Ville");
  EXPECT_EQ(T.GetNomChampParPosition(2), u"Responsable~Tel");
  EXPECT_EQ(T.GetNomChampParPosition(3), u"");
  // 0 is also the position of Nom, so this result alone does not tell whether a field is offered;
  // the position in the export, by contrast, gives -1.
  EXPECT_EQ(T.GetPositionChampParNom(u"Prenom"), 0) << "not offered: 0, not -1";
  EXPECT_EQ(T.GetPositionChampParNom(u"Responsable~Tel"), 2);
  // A leaf two composites deep: its declared category, then the composites' names, then its own.
  EXPECT_EQ(T.GetLibelleChampParNom(u"Responsable~Adresse~Ville", true), u"Identité - Responsable - Adresse - Ville");
  EXPECT_EQ(T.GetLibelleChampParNom(u"Responsable~Adresse~Ville", false), u"Ville");
  // Tel has no category, so the label begins with the composite; asked without its parents it
  // would be the last part alone.
  EXPECT_EQ(T.GetLibelleChampParPosition(2, true), u"Responsable - Téléphone");
  EXPECT_EQ(T.GetLibelleChampParPosition(0, true), u"Nom");
  EXPECT_EQ(T.GetLibelleChampParNom(u"Absent", true), u"");
  EXPECT_EQ(Vue->GetPositionParNomRefTable(u"eleves"), 0) << "compared with case; none gives 0";
  Vue->SetTableActive(1);
  // T was taken for the first table, so the view is asked again for its active one.
  EXPECT_EQ(Vue->ViewTable()->GetNombreChamps(), 1);
  EXPECT_EQ(Vue->ViewTable()->GetLibelleChampParPosition(0, false), u"Identité") << "translated; none given: not offered";
}

TEST(VuesImportExport, OptionsDImportEcritesPuisRelues) {
  auto Vue = TViewImportExportBase::Creer<TVueImports>();
  Vue->SetTableActive(0);
  Vue->ViewTable()->FNomFichier = u"/donnees/eleves.csv";
  auto* Import = static_cast<TImport*>(Vue->GetTable());
  TCorrespondanceImport C(true);
  C.Associer(u"1", Import->GetChampParPath(u"Nom"));
  // A column without a field is saved too: it must come back as a column, associated with nothing.
  C.Associer(u"2", nullptr);
  C.Associer(u"3", Import->GetChampParPath(u"Responsable~Tel"));
  TProprietes P;
  Vue->EcrireOptions(P, &C);
  // The second writing must replace the first: the count of 4 columns read back below leaves no
  // room for duplicates.
  Vue->EcrireOptions(P, &C);  // written again over itself

  auto Relue = TViewImportExportBase::Creer<TVueImports>();
  Relue->SetTableActive(0);
  TCorrespondanceImport R(true);
  Relue->LireOptions(P, &R);
  EXPECT_EQ(Relue->GetNomFichierTableCourante(), u"/donnees/eleves.csv");
  // The second view creates its own import, so the associations read must point to the fields of
  // that import, not to those of the first view.
  auto* ImportRelu = static_cast<TImport*>(Relue->GetTable());
  EXPECT_EQ(R.GetAssocie(u"1"), ImportRelu->GetChampParPath(u"Nom"));
  EXPECT_EQ(R.GetAssocie(u"2"), nullptr);
  EXPECT_EQ(R.GetAssocie(u"3"), ImportRelu->GetChampParPath(u"Responsable~Tel"));
  EXPECT_EQ(R.NbChampsSources(), 4) << "DernierFichier comes back as one more column";
  EXPECT_EQ(R.GetAssocie(u"DernierFichier"), nullptr);
  // Another table, absent from the tree: the correspondence is emptied.
  Relue->SetTableActive(1);
  // R still holds the 4 columns of Eleves; reading a table that the tree does not know must not
  // leave them in place.
  Relue->LireOptions(P, &R);
  EXPECT_EQ(R.NbChampsSources(), 0);
}

TEST(VuesImportExport, ChoixDExport) {
  auto Vue = TViewImportExportBase::Creer<TVueExports>();
  Vue->SetTableActive(0);
  TViewImportExportTable& T = *Vue->ViewTable();
  // No saved choice: every offered field but the one the export names, and the flag.
  TProprietes Vide;
  Vue->LireOptions(Vide);
  EXPECT_TRUE(Vue->FFormatTableVide);
  // Four fields offered, less Photo.
  EXPECT_EQ(T.GetNombreChampsAExporter(), 3);
  EXPECT_EQ(T.GetPositionExportParNom(u"Photo"), -1);
  // The export order follows the offered order.
  T.SetChoixTous(false);
  // Classe is chosen before Nom on purpose: the order of the choices does not count, and Nom still
  // comes out first.
  T.SetExportChampParNom(u"Classe");
  T.SetExportChampParNom(u"Nom");
  EXPECT_EQ(T.GetNomChampParPositionExport(0), u"Nom");
  EXPECT_EQ(T.GetNomChampParPositionExport(1), u"Classe");
  // Exchange takes positions among the offered fields, chosen or not: 0 is Nom and 2 is Classe.
  T.Exchange(0, 2);  // Classe, Prenom, Nom, Photo
  EXPECT_EQ(T.GetNomChampParPosition(0), u"Classe");
  EXPECT_EQ(T.GetNomChampParPositionExport(0), u"Classe");
  // ExchangeExport takes positions among the chosen fields only: 0 is Classe and 1 is Nom, though
  // Prenom stands between them in the offered list. Classe must end up behind Nom in both lists.
  T.ExchangeExport(0, 1);  // Prenom, Nom, Classe, Photo
  EXPECT_EQ(T.GetNomChampParPosition(2), u"Classe");
  EXPECT_EQ(T.GetNomChampParPositionExport(1), u"Classe");
  auto C = Vue->CreerCorrespondanceExport();
  ASSERT_TRUE(C);
  // The root takes the label of the table, "Élèves", not its reference name "Eleves". Only the two
  // chosen fields become sources, in export order.
  EXPECT_EQ(C->FNomRacine, u"Élèves");
  EXPECT_EQ(C->GetChampSource(0), u"Nom");
  EXPECT_EQ(C->GetChampSource(1), u"Classe");
  // With false the export is held to a limit of 10, set on the export object itself.
  Vue->SetNombreDeLignes(false);
  EXPECT_EQ(static_cast<TExport*>(Vue->GetTable())->FNombreTuple, 10);

  // Saved and read back: the order and the choices come back.
  TProprietes P;
  Vue->EcrireOptions(P);
  // Saved positions count from 1: Classe, at offered position 2, is written as 3. The choice has a
  // key of its own, with the prefix "Exporter_".
  EXPECT_EQ(P.Get(u"Eleves.Classe", 0), 3);
  EXPECT_TRUE(P.Get(u"Eleves.Exporter_Classe", false));
  auto Relue = TViewImportExportBase::Creer<TVueExports>();
  Relue->SetTableActive(0);
  Relue->LireOptions(P);
  // A saved choice was found this time, so the flag is down and the default choice, which would
  // give 3 fields, does not apply.
  EXPECT_FALSE(Relue->FFormatTableVide);
  TViewImportExportTable& R = *Relue->ViewTable();
  for (Integer I = 0; I < 4; ++I) EXPECT_EQ(R.GetNomChampParPosition(I), T.GetNomChampParPosition(I)) << I;
  EXPECT_EQ(R.GetNombreChampsAExporter(), 2);
  EXPECT_EQ(R.GetNomChampParPositionExport(0), u"Nom");
  EXPECT_EQ(R.GetNomChampParPositionExport(1), u"Classe");
}

TEST(VuesImportExport, ReglagesDeLaCible) {
  class TCible : public TViewExportCible {
   public:
    // No target is ever opened here; only the settings are tested.
    std::unique_ptr<TCibleExport> InitCibleExport(TStream&, TViewImportExportTable&, Boolean) override { return nullptr; }
  } Cible;
  EXPECT_EQ(Cible.FSeparateur, u';');
  TProprietes Vide;
  // Reading sets every option checked here, even from an empty tree: the ";" of a new object
  // becomes a tab instead of being kept.
  Cible.LireOptions(Vide);
  EXPECT_EQ(Cible.FSeparateur, u'\t') << "an empty tree gives a tab";
  EXPECT_EQ(Cible.FTypeCible, tceTexteAvecSeparateur);
  EXPECT_EQ(Cible.FEncodage, teeUnicode);
  EXPECT_TRUE(Cible.FAvecEntete);
  TProprietes P;
  // 9 is no known kind of target and falls back to the text with separator, while the valid 2
  // beside it is still taken.
  P.Ajouter(u"TYPECIBLE", TProprietes::TypeValeurProp::DepuisInteger(9));
  P.Ajouter(u"ENCODAGE", TProprietes::TypeValeurProp::DepuisInteger(2));
  Cible.LireOptions(P);
  EXPECT_EQ(Cible.FTypeCible, tceTexteAvecSeparateur) << "out of range";
  EXPECT_EQ(Cible.FEncodage, teeANSI);
  Cible.FSeparateur = u'|';
  Cible.FTypeCible = tceXML;
  Cible.FAvecEntete = false;
  // P still holds the 9 read before; writing must replace it, or the XML kind would not come back.
  Cible.EcrireOptions(P);
  // A new object of the same local class: its separator starts as ";", so the "|" found can only
  // come from the tree.
  decltype(Cible) Relue;
  Relue.LireOptions(P);
  EXPECT_EQ(Relue.FSeparateur, u'|');
  EXPECT_EQ(Relue.FTypeCible, tceXML);
  EXPECT_FALSE(Relue.FAvecEntete);
}

}  // namespace
}  // namespace qv
