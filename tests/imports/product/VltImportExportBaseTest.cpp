// The product's declarations of its importable tables: their order, labels and options, the meals
// offered to the supervisor alone, the students alone in the students' context; and the preview
// view carrying the product's format options.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/config/SauvegardeurProprietes.h"
#include "core/objets/DictionnaireExtensions.h"
#include "imports/product/VltImportExportBase.h"
#include "imports/product/VltImportExportMenus.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace test {
namespace {

// Checks which tables a product import view offers for an import mode and a user, and which
// labels, options and fields they carry. The tests on this fixture build a view through
// TViewImportExportBase::Creer and read it by position or by table name. The user comes from
// FGestion, so a test that depends on it sets the identity before creating the view. The last test
// stands apart from the fixture: it writes a preview view's options to a property set and reads
// them back into another view.
class DeclarationsImport : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FGestion = Creer<TGestionUtilisateurConnecte>(true, GetGestionBaseUtilisateurs());
    // The registered extension and FGestion are the same object, so an identity set later through
    // FGestion is seen by code that looks the extension up.
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, TRef<IInterface>(FGestion.get()));
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the manager is neither registered nor held here any more when
    // the base fixture is torn down.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    FGestion = {};
    BaseCourante::TearDown();
  }

  // Joins name and label in position order, so that one comparison checks order, names, labels and
  // count together: "Menu Repas" is the table Menu labelled Repas.
  static std::vector<std::string> Tables(const TViewImportBaseVLT& AVue) {
    std::vector<std::string> R;
    for (Integer I = 0; I < AVue.GetNombreTables(); ++I)
      R.push_back(StringVersUtf8(AVue.GetNomRefTableParPosition(I) + u" " + AVue.GetLibelleTableParPosition(I)));
    return R;
  }

  TRef<TGestionUtilisateurConnecte> FGestion;
};

TEST_F(DeclarationsImport, SeizeTablesDansLOrdreLesRepasAuSuperviseur) {
  FGestion->SetSuperviseur();
  // Stops here if the right is missing, as the list below expects the meals.
  ASSERT_TRUE(DroitGestionRepas());
  auto Vue = TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiTexteAvecSeparateur, miMenuGeneral);
  const std::vector<std::string> Attendu = {
      "Matieres Matières",
      "Enseignants Professeurs",
      "Classes Classes",
      "Groupes Relations Groupe/Classe",
      "Etudiants Elèves",
      "GroupeElv Relations Groupe/Elève",
      "Responsable Responsables",
      "Inspecteur Inspecteurs pédagogiques",
      "Personnel Personnels de l'établissement",
      "MaitreDeStage Maîtres de stage",
      "Entreprises Entreprises",
      "Stagiaires Stagiaires",
      "Service Services",
      "Appreciation Appréciations de l'assistant de saisie",
      "Menu Repas",
      "Competence Définition des compétences",
  };
  EXPECT_EQ(Tables(*Vue), Attendu);
  EXPECT_EQ(Vue->ChoisirTableSelonContexte(), 0);

  // Anyone else: no meals, and no gap.
  for (const auto& Identite : {std::function<void()>([&] { FGestion->Reinitialiser(); }),
                               std::function<void()>([&] { FGestion->SetIdentite(AutoriseModif, 1, 7, 0); })}) {
    // The identity changes first and a new view follows; the one above was built for the
    // supervisor.
    Identite();
    EXPECT_FALSE(DroitGestionRepas());
    auto Autre = TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiTexteAvecSeparateur, miMenuGeneral);
    std::vector<std::string> SansRepas = Attendu;
    // Counting from 0, position 14 is "Menu Repas"; once it is erased, "Competence Définition des
    // compétences" moves from 15 to 14. A table added before the meals shifts this index.
    SansRepas.erase(SansRepas.begin() + 14);
    EXPECT_EQ(Tables(*Autre), SansRepas);
    // Not found is -1, since 0 is a valid position.
    EXPECT_EQ(Autre->ChercherTable(u"menu"), -1);
  }
}

TEST_F(DeclarationsImport, ContexteDesEleves) {
  auto Vue = TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiTexteAvecSeparateur, miEleves);
  // The only table here, so the students are at position 0, against 4 in the general list.
  EXPECT_EQ(Tables(*Vue), (std::vector<std::string>{"Etudiants Elèves"}));
  EXPECT_EQ(Vue->ChoisirTableSelonContexte(), 0);
  for (const TypeModeImportation Mode : {miProfProgression, miProfCahierDeTexte, miSaisieProgression, miSaisieCompetence, miAppreciations}) {
    auto Autre = TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiClipboard, Mode);
    EXPECT_EQ(Autre->ChoisirTableSelonContexte(), 0);
    // Position 0 alone would not tell the lists apart, as the students' context gives it too; the
    // name does.
    EXPECT_EQ(Autre->GetNomRefTableParPosition(0), u"Matieres");
  }
}

// The options of the current table; none before a table is current.
TEST_F(DeclarationsImport, OptionsDeLaTableCourante) {
  // The "Menu" case below needs the supervisor, or the table would not be in the list.
  FGestion->SetSuperviseur();
  auto Vue = TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiTexteAvecSeparateur, miMenuGeneral);
  EXPECT_EQ(Vue->GetOptionsActivesTableCourante(), TSetOptionsImport{});
  // The same view goes through the cases in turn, so options left over from the previous table
  // would show: Enseignants must lose the toiDureeEnDecimal of Classes, and Competence the
  // toiAvecListe of Menu.
  const std::vector<std::pair<const char16_t*, TSetOptionsImport>> Cas = {
      {u"Matieres", {}},
      {u"Classes", {toiAvecListe, toiDureeEnDecimal}},
      {u"Enseignants", {toiAvecListe}},
      {u"Responsable", {}},
      {u"Menu", {toiAvecListe}},
      {u"Competence", {}},
  };
  for (const auto& [Nom, Options] : Cas) {
    Vue->SetTableActive(Vue->ChercherTable(Nom));
    EXPECT_EQ(Vue->GetNomRefTableCourante(), Nom);
    EXPECT_EQ(Vue->GetOptionsActivesTableCourante(), Options) << StringVersUtf8(Nom);
  }
  // The meals' table made current: its import and its ten offered fields.
  Vue->SetTableActive(Vue->ChercherTable(u"Menu"));
  EXPECT_NE(dynamic_cast<TImportMenu*>(Vue->GetTable()), nullptr);
  // Stops the test on another count, because the next check reads position 4, the fifth field.
  ASSERT_EQ(Vue->ViewTable()->GetNombreChamps(), 10);
  EXPECT_EQ(StringVersUtf8(Vue->ViewTable()->GetLibelleChampParPosition(4, true)), "Plat principal");
  // The teachers' discipline fields carry their category.
  Vue->SetTableActive(Vue->ChercherTable(u"Enseignants"));
  const String Path = Vue->GetTable()->GetPathChampParNomRef(u"DISCCODE");
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test;
  // the rest of the label is left free.
  EXPECT_EQ(StringVersUtf8(Vue->ViewTable()->GetLibelleChampParNom(Path, true)).rfind("Discipline - ", 0), 0u);
}

// A saved format carries the source settings and the product's format options together.
TEST(VueApercuVLT, OptionsDeLaSourceEtDuProduit) {
  TViewImportSimulationVLT Vue(tsiTexteAvecSeparateur);
  ASSERT_NE(Vue.GetOptionsFormatVLT(), nullptr);
  Vue.GetViewSourceTxt()->FSeparateurChamps = u';';
  Vue.GetOptionsFormatVLT()->FDureeEnDecimal = true;
  TProprietes P;
  Vue.EcrireOptions(P);
  // The separator is saved as its character code: ';' is 59.
  EXPECT_EQ(P.Get(u"SEPARATEUR", Integer(0)), 59);
  EXPECT_TRUE(P.Get(u"DUREEENDECIMAL", Boolean(false)));

  // A second view, so the values checked below can only have come through P.
  TViewImportSimulationVLT Relue(tsiTexteAvecSeparateur);
  Relue.LireOptions(P);
  EXPECT_EQ(Relue.GetViewSourceTxt()->FSeparateurChamps, u';');
  EXPECT_TRUE(Relue.GetOptionsFormatVLT()->FDureeEnDecimal);
}

}  // namespace
}  // namespace test
}  // namespace qv
