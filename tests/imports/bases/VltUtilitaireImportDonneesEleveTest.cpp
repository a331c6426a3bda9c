// The guardians an import collects with its students and writes once each student is settled.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <map>

#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {
namespace test {
namespace {

class ImportDonneesEleves : public BaseCourante {
 protected:
  // A guardian as an import reads him, with logins initialised for guardians.
  TDataResponsable Lu(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ACivilite = 0) {
    TDataResponsable D;
    D.FResponsable.Nom = ANom;
    D.FResponsable.Prenoms = APrenoms;
    D.FResponsable.NumeroCivilite = ACivilite;
    D.FCoordonnees.Adresse1 = AAdresse1;
    return D;
  }
  void Ajouter(TImportDataEleves& AImport, Cardinal AEleve, const TDataResponsable& D, Cardinal ARang) {
    AImport.AjouterResponsableKRTALEleve(AEleve, 0, D.FResponsable, D.FCoordonnees, D.FAuthentifiant, D.FAuthentifiantENT,
                                         ARang, 0, false);
  }
  Cardinal Civilite(const String& ANom) {
    TypeCivilite C{};
    C.Nom = ANom;
    C.Ident = 900 + FBase->Table<TXiCivilite>()->NombreArticles();
    return FBase->Table<TXiCivilite>()->CreerArticleSansControle(C);
  }
  // The student's links in the base: guardian's surname to legal rank.
  std::map<String, Cardinal> Liens(Cardinal AEleve) {
    std::map<String, Cardinal> R;
    for (Cardinal N : Relations().GetListeRelationsResponsablesLegaux(AEleve)) {
      const TypeRelationEleveResponsable L = Relations().Lire(N);
      R[Responsables().Lire(L.NumeroResponsable).Nom] = L.ResponsableLegal;
    }
    return R;
  }
  Cardinal ResponsableDeNom(const String& ANom) {
    for (Cardinal N : Responsables().ListeNumeros())
      if (Responsables().Lire(N).Nom == ANom) return N;
    return 0;
  }
};

// Names, first names and first address line compare trimmed, ignoring case and accents; the
// civility counts. A second rank-1 guardian of a student is collected but not linked to him.
TEST_F(ImportDonneesEleves, ResponsablesCollectesUneFoisEtPremierRangGarde) {
  const Cardinal M = Civilite(u"M."), Mme = Civilite(u"Mme");
  TImportDataEleves Import(TMID_KRT, true);
  Ajouter(Import, 10, Lu(u"Martin", u"Jean", u"1 rue Haute", M), 1);
  Ajouter(Import, 10, Lu(u"Martin", u"Jean", u"1 rue Haute", Mme), 2);
  Ajouter(Import, 20, Lu(u" MARTÍN ", u"jean", u"1 RUE HAUTE", M), 1);
  Ajouter(Import, 10, Lu(u"Durand", u"Paul", u"", M), 1);
  ASSERT_EQ(Import.Responsables().size(), 3u);
  ASSERT_EQ(Import.Eleves().size(), 2u);
  const auto& Liens10 = Import.Eleves()[0]->FListeDataEleveResponsable;
  ASSERT_EQ(Liens10.size(), 2u) << "Durand, a second rank 1, is not linked";
  EXPECT_EQ(Liens10[0]->FIndexListeDataResponsable, 0);
  EXPECT_EQ(Liens10[1]->FIndexListeDataResponsable, 1) << "another civility: another guardian";
  const auto& Liens20 = Import.Eleves()[1]->FListeDataEleveResponsable;
  ASSERT_EQ(Liens20.size(), 1u);
  EXPECT_EQ(Liens20[0]->FIndexListeDataResponsable, 0) << "the same guardian for both students";
}

// The guardians of a settled student are written and linked; those of a student left at 0 are
// not written at all; a guardian shared by both is written once.
TEST_F(ImportDonneesEleves, SeulsLesElevesEtablisSontEcrits) {
  const Cardinal E = Eleve(u"Eleve");
  TImportDataEleves Import(TMID_KRT, true);
  Ajouter(Import, 1, Lu(u"Pere", u"Jean", u"1 rue"), 1);
  Ajouter(Import, 1, Lu(u"Oncle", u"Jean", u"2 rue"), 0);
  Ajouter(Import, 2, Lu(u"Pere", u"Jean", u"1 rue"), 1);
  Ajouter(Import, 2, Lu(u"Rejete", u"Jean", u"3 rue"), 2);
  Import.SetCorrespondanceEleve(1, E);
  Import.SetCorrespondanceEleve(99, E);  // never met: nothing
  Import.Sauvegarder();
  EXPECT_EQ(Liens(E), (std::map<String, Cardinal>{{u"Pere", 1}, {u"Oncle", 0}}));
  EXPECT_EQ(ResponsableDeNom(u"Rejete"), 0u);
  EXPECT_EQ(Responsables().NombreArticles(), 2);
}

// A student's current legal guardians when the import gives none: a text import keeps them,
// the other kinds give him none.
TEST_F(ImportDonneesEleves, ResponsablesLegauxAbsentsDeLImport) {
  struct TCas {
    TypeModeDImportData Genre;
    std::map<String, Cardinal> Apres;
  };
  const TCas Cas[] = {
      {TMID_ASCII, {{u"Mere", 1}, {u"Pere", 2}, {u"Tante", 0}}},
      {TMID_KRT, {{u"Tante", 0}}},
  };
  Integer I = 0;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(static_cast<int>(C.Genre));
    const Cardinal E = Eleve(u"Eleve" + IntToStr(++I));
    Lien(E, Responsable(u"Mere", u"Anne", u"1 rue " + IntToStr(I)), 1);
    Lien(E, Responsable(u"Pere", u"Jean", u"1 rue " + IntToStr(I)), 2);
    TImportDataEleves Import(C.Genre, true);
    const TDataResponsable T = Lu(u"Tante", u"Lise", u"5 rue " + IntToStr(I));
    Import.AjouterResponsableALEleve(E, 0, T.FResponsable, T.FCoordonnees, T.FAuthentifiant, T.FAuthentifiantENT, false,
                                     T.FAuthentifiantCAS, 0, 0, false);
    Import.SetCorrespondanceEleve(E, E);
    Import.Sauvegarder();
    EXPECT_EQ(Liens(E), C.Apres);
  }
}

// A new guardian's imported login replaces the created one when it differs in clear; equal but
// for case it leaves the created one. A known guardian gone since he was read raises.
TEST_F(ImportDonneesEleves, LoginsDUnNouveauResponsableEtResponsableDisparu) {
  const Cardinal E = Eleve(u"Eleve");
  TImportDataEleves Import(TMID_KRT, true);
  TDataResponsable Autre = Lu(u"Dupontel", u"Jean", u"1 rue");
  Autre.FAuthentifiant.Login.SetValeur(u"JDUPONT");
  TDataResponsable Casse = Lu(u"Lemaire", u"Anne", u"2 rue");
  Casse.FAuthentifiant.Login.SetValeur(u"lemaire");
  Ajouter(Import, 1, Autre, 1);
  Ajouter(Import, 1, Casse, 2);
  Import.SetCorrespondanceEleve(1, E);
  Import.Sauvegarder();
  const auto* Requetes = FBase->Requetes<TRequetesAuthentifiantResponsable>();
  EXPECT_EQ(Requetes->GetLogin(ResponsableDeNom(u"Dupontel")).GetValeur(), u"JDUPONT");
  EXPECT_EQ(Requetes->GetLogin(ResponsableDeNom(u"Lemaire")).GetValeur(), u"LEMAIRE");

  const Cardinal Parti = Responsable(u"Parti");
  TImportDataEleves Suivant(TMID_KRT, true);
  const TDataResponsable P = Lu(u"Parti", u"Jean", u"");
  Suivant.AjouterResponsableKRTALEleve(E, Parti, P.FResponsable, P.FCoordonnees, P.FAuthentifiant, P.FAuthentifiantENT, 1,
                                       0, false);
  Suivant.SetCorrespondanceEleve(E, E);
  Responsables().Supprimer(Parti);
  EXPECT_THROW(Suivant.Sauvegarder(), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
