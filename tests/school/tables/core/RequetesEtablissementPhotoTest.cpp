// The establishments' queries (the search by RNE, else by name and town; the address of an
// establishment and of an establishment base; the main establishment's RNE and name) and the
// photo queries (a person's photo path, the people without a photo file, the message without
// photo folders), on a school base.
#include "school/tables/core/BaseXiVlt.h"

#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "school/tables/core/Requetes_Photo.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "tables/XiObj.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

// The helpers build rows from the bottom up: each returns the number its table gave the new row,
// and the next helper stores that number as its link, from town to contact details to
// establishment to establishment base. A test therefore creates them in that order, unless it
// wants a missing link.
class RequetesEtablissement : public testing::Test {
 protected:
  Cardinal Ville(const char16_t* ALibelle) {
    TypeVille V{};
    V.Ident = ++FIdent;
    V.Libelle = ALibelle;
    return FBase->Table<TXiVille>()->CreerArticleSansControle(V);
  }
  // The establishment has no town of its own: the town's number sits in the contact row, which
  // must exist first because the establishment stores that row's number. Passing 0 for AVille
  // leaves it without a town. The three telephone numbers differ so that a test can tell which
  // field fed which answer.
  Cardinal Etablissement(const char16_t* ANom, const char16_t* ARNE, Cardinal AVille) {
    TypeCoordonnees C{};
    FBase->Table<TXiCoordonnees>()->InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.Adresse1 = String(u"1 rue de ") + ANom;
    C.NumeroVille = AVille;
    C.TelephoneFixe = u"0102030405";
    C.TelephonePortable.Numero = u"0607080910";
    C.AutreTelephone = u"0111111111";
    TypeEtablissement E{};
    E.Ident = ++FIdent;
    E.Nom = ANom;
    E.NumeroRNE = ARNE;
    E.NumeroCoordonnees = FBase->Table<TXiCoordonnees>()->CreerArticleSansControle(C);
    return FBase->Table<TXiEtablissement>()->CreerArticleSansControle(E);
  }
  // AEtablissement is stored without being looked up here, so a test can pass the number of an
  // establishment that does not exist, such as 77.
  Cardinal EtablissementBase(TypeRangEtablissement ARang, Cardinal AEtablissement) {
    TypeEtablissementBase B{};
    B.Ident = ++FIdent;
    B.Rang = ARang;
    B.NumeroEtablissement = AEtablissement;
    return FBase->Table<TXiEtablissementBase>()->CreerArticleSansControle(B);
  }

  // One counter serves every helper and is incremented before use, so the first row gets 1 and no
  // two rows of a test share an Ident, whatever their table. Links use the number returned by the
  // table, not this value.
  Cardinal FIdent = 0;
  // Must stay declared before R and RB: members are initialised in declaration order, and both
  // references are obtained from this base.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  const TRequetesEtablissement& R = *FBase->Requetes<TRequetesEtablissement>();
  const TRequetesEtablissementBase& RB = *FBase->Requetes<TRequetesEtablissementBase>();
};

TEST_F(RequetesEtablissement, LaRechercheParRNEPuisParNomEtVille) {
  // The accented capital lets the cases separate two rules: "évry" must match "Évry", while "Evry"
  // must not.
  const Cardinal Lyon = Ville(u"Lyon"), Evry = Ville(u"Évry");
  const Cardinal AParis = Etablissement(u"Lycée Ampère", u"0750001A", Ville(u"Paris"));
  const Cardinal ALyon = Etablissement(u"Lycée Ampère", u"", Lyon);
  const Cardinal AEvry = Etablissement(u"Collège Brassens", u"", Evry);
  struct Cas {
    const char16_t *RNE, *Nom, *Ville;
    Cardinal Attendu;
  };
  // Two establishments bear the name Lycée Ampère, so only the town can separate them; 0 means not
  // found. In the last two cases an empty town or an empty name matches nothing, although each
  // remaining half would fit an existing row.
  const Cas LesCas[] = {
      {u"0750001A", u"Autre", u"Lyon", AParis},     // the RNE alone decides
      {u"9999999Z", u"Lycée Ampère", u"Lyon", 0},  // an unknown RNE: name and town not looked at
      {u"", u"Lycée Ampère", u"LYON", ALyon},       // the town decides, its case does not
      {u"", u"Lycée Ampère", u"Paris", AParis},
      {u"", u"Collège Brassens", u"évry", AEvry},
      {u"", u"Collège Brassens", u"Evry", 0},       // accents count
      {u"", u"Lycée Ampère", u"", 0},
      {u"", u"", u"Lyon", 0},
  };
  for (const Cas& C : LesCas) {
    SCOPED_TRACE(StringVersUtf8(String(C.RNE) + u"/" + C.Nom + u"/" + C.Ville));
    EXPECT_EQ(R.ChercherEtablissement(C.RNE, C.Nom, C.Ville), C.Attendu);
  }
  EXPECT_EQ(R.ChercherEtablissementParNumeroVille(u"", u"Lycée Ampère", Lyon), ALyon);
  EXPECT_EQ(R.ChercherEtablissementParNumeroVille(u"", u"Lycée Ampère", 0), 0u);
  // The town is reached through the contact row: of the three establishments only ALyon has
  // details pointing to Lyon.
  EXPECT_EQ(R.GetListeEtablissementsDeVille(Lyon), TCardinalDynArray{ALyon});
  EXPECT_EQ(R.GetNombreEtablissementsDeVille(Evry), 1u);
}

TEST_F(RequetesEtablissement, LesCoordonneesDUnEtablissementEtDUnEtablissementDeBase) {
  const Cardinal E = Etablissement(u"Lycée Ampère", u"0750001A", Ville(u"Lyon"));
  const TypeCoordonneesEtablissement C = R.GetCoordonneesEtablissement(E);
  EXPECT_EQ(C.Adresse1, u"1 rue de Lycée Ampère");
  // The landline answers for the secretariat, the mobile for the school office and the other
  // telephone for the fax.
  EXPECT_EQ(C.TelSecretariat, u"0102030405");
  EXPECT_EQ(C.TelScolarite, u"0607080910");
  EXPECT_EQ(C.Fax, u"0111111111");
  // An unknown establishment: the address defaults; an unknown establishment base: all empty.
  EXPECT_EQ(R.GetCoordonneesEtablissement(999), R.CoordonneesEtablissementParDefaut());
  EXPECT_EQ(RB.GetCoordonneesEtablissementDeBase(999), TypeCoordonneesEtablissement{});
  const Cardinal Principal = EtablissementBase(Et_Principal, E);
  const Cardinal Secondaire = EtablissementBase(Et_Secondaire, Etablissement(u"Annexe", u"0750002B", 0));
  EXPECT_EQ(RB.GetCoordonneesEtablissementDeBase(Principal), C);
  EXPECT_EQ(RB.GetNumeroEtablissementDeBase(Principal), E);
  EXPECT_EQ(RB.GetRNEPrincipal(), u"0750001A");
  EXPECT_EQ(RB.GetNomEtablissementPrincipal(), u"Lycée Ampère");
  EXPECT_FALSE(RB.RNEPrincipalVide());
  EXPECT_EQ(RB.GetRNEDeBase(Secondaire), u"0750002B");
  EXPECT_EQ(RB.GetRNEDeRang(Et_Secondaire), u"");  // only the main rank designates one
}

TEST_F(RequetesEtablissement, SansEtablissementPrincipalToutEstVide) {
  EXPECT_EQ(RB.GetRNEPrincipal(), u"");
  EXPECT_EQ(RB.GetNomEtablissementPrincipal(), u"");
  EXPECT_TRUE(RB.RNEPrincipalVide());
  // An establishment base whose establishment is gone.
  TypeEtablissement Lu{};
  EXPECT_FALSE(RB.LireEtablissementDeBase(EtablissementBase(Et_Secondaire, 77), Lu));
}

// Photo folders under a test folder: the kind's folder is <root>/<kind>, whatever the base.
class TLocalisationEssai : public TObjetInterfacable, public virtual ILocalisationPersistancePhoto {
  QV_INTERFACES(TObjetInterfacable, ILocalisationPersistancePhoto)
 public:
  explicit TLocalisationEssai(String ARacine) : TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  String GetRepertoire(bool) override { return FRacine; }
  void SetRepertoire(const String&) override {}
  // Keeps the identification received so that the test can check what the query passed.
  // GetRepertoireGenre comes through here too, so the field holds the latest call's value.
  String GetRepertoireBase(const TypeIdentificationBase& AIdentification) override {
    FIdentification = AIdentification;
    return FRacine;
  }
  // Any kind other than PHOTO_Eleve gets the ENSEIGNANTS folder, even a value that names no kind.
  String GetRepertoireGenre(const TypeIdentificationBase& AIdentification, TypeGenreRessourcePhoto AGenre) override {
    return GetRepertoireBase(AIdentification) + u"/" + (AGenre == PHOTO_Eleve ? u"ELEVES" : u"ENSEIGNANTS");
  }
  bool RepertoireBaseExiste(const TypeIdentificationBase&) override { return true; }
  TypeIdentificationBase FIdentification;

 private:
  String FRacine;
};

TEST(RequetesPhoto, LeCheminEtLesPersonnesSansPhoto) {
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(3);
  const TRequetesPhoto& R = *Base->Requetes<TRequetesPhoto>();
  TypeEleve E{};
  // The photo file is named after this Ident, not after the number the table returns: 4711 is
  // looked for as ELEVES/4711.jpg. The second pupil, 4712, gets no file.
  E.Ident = 4711;
  const Cardinal AvecPhoto = Base->Table<TXiEleve>()->CreerArticleSansControle(E);
  E.Ident = 4712;
  E.Nom = u"Morel";
  const Cardinal SansPhoto = Base->Table<TXiEleve>()->CreerArticleSansControle(E);
  // Without photo folders.
  try {
    // Has to run before the extension is added below. The same R succeeds afterwards, so the
    // folders are looked up at each call and not when the queries are created.
    R.GetCheminPhoto(PHOTO_Eleve, AvecPhoto);
    ADD_FAILURE();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), u"anormal - seulement valable sur serveur et monoposte VELTRAC");
  }
  EXPECT_THROW(R.GetListeSansPhoto(PHOTO_Eleve), Exception);

  DossierTemporaire D;
  // One byte is enough: the pupil counts as having a photo because the file exists, not because it
  // holds an image.
  D.Ecrire("ELEVES/4711.jpg", "x");
  // This typed reference lets the test read FIdentification after the dictionary has been given
  // the object as a plain interface.
  const TRef<TLocalisationEssai> Localisation(Construire<TLocalisationEssai>(D.Texte()));
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, TRef<IInterface>(Localisation.get()));
  EXPECT_EQ(R.GetCheminPhoto(PHOTO_Eleve, AvecPhoto), D.Texte("ELEVES/4711.jpg"));
  EXPECT_TRUE(Localisation->FIdentification.CalculDepuisRangBase);
  // The rank is the 3 given when the base was created.
  EXPECT_EQ(Localisation->FIdentification.RangBase, 3u);
  EXPECT_EQ(R.GetListeSansPhoto(PHOTO_Eleve), TCardinalDynArray{SansPhoto});
  EXPECT_EQ(R.GetListeSansPhoto(static_cast<TypeGenreRessourcePhoto>(7)), TCardinalDynArray{});
  // No teacher was created, so 99 has no row: the query throws instead of returning a path to a
  // file that is absent.
  EXPECT_THROW(R.GetCheminPhoto(PHOTO_Professeur, 99), EExceptionArticleInexistant);
  // The dictionary outlives this test. Left in place, the extension would make the checks without
  // photo folders fail if the test were repeated in the same process. An ASSERT added above would
  // return before this line on failure.
  TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID);
}

}  // namespace
}  // namespace qv
