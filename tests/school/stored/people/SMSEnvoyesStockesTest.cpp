// The sent SMS on a stored school base: the layout each base gets, a current record of a real
// base file kept as its byte fixture (the persons in the table of their kind), the older records
// converted (the persons by their older kinds, the target of an SMS to a student's guardians, the
// name kept of a recipient gone), and a second empty gateway identifier an error of its record.
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "core/base/Chaines.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/life/NetTableDor_SMSEnvoye.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

class SMSEnvoyesStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // Teacher 1, guardian 2, student 3 and staff member 4 (idents).
  void Remplir(TBaseDorEssai& ABase) {
    TypeProfesseur Professeur{};
    Professeur.Ident = 1;
    FProfesseur = ABase.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(Professeur);
    TypeResponsable Responsable{};
    Responsable.Ident = 2;
    FResponsable = ABase.Xi().Table<TXiResponsable>()->CreerArticleSansControle(Responsable);
    FEleve = CreerEleveSansControle(ABase.Xi(), 3);
    FPersonnel = PersonnelAvecLogins(ABase.Xi(), 4);
  }
  static TRef<IErreur> Lire(TBaseDorEssai& ABase, const TBytes& AOctets, Integer ANombre) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, u"SMSENVOYE"), AOctets, ANombre, Erreur);
    return Erreur;
  }
  static TypeSMSEnvoyeCP Envoye(TBaseDorEssai& ABase, Cardinal AIdent) { return LuParIdent<TXiSMSEnvoye>(ABase, AIdent); }

  Cardinal FProfesseur = 0, FResponsable = 0, FEleve = 0, FPersonnel = 0;
};

// A current SMS: to guardian 2 about student 3, without template.
TOctetsBloc SMSCourant(Cardinal AIdent, const String& AVTSMID) {
  TOctetsBloc O;
  O.C(CanariArticle).C(AIdent).Chaine(AVTSMID).D(45001.5).I(GIM_Eleve).Chaine(u"DUPONT Léa").Chaine(u"3A").C(3);
  O.I(GIM_Responsable).Chaine(u"DUPONT Anne").Chaine(u"0600000000").C(2).Chaine(u"").C(0).Chaine(u"Absente");
  O.I(2).Chaine(u"").D(0.07).Octet(PQV_VELTRAC).B(true);
  return O;
}

TEST_F(SMSEnvoyesStockes, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"SMSENVOYE", PQV_KRT, {15, 9, 0, 0}, u"TNetSMSEnvoyeKRTAvant16_0_0", 631},
      {u"SMSENVOYE", PQV_VELTRAC, {10, 9, 0, 0}, u"TNetSMSEnvoyeVLTAvant11_0_0", 392},
      {u"SMSENVOYE", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetSMSEnvoyeVLTAvant12_0_0", 725},
      {u"SMSENVOYE", PQV_VELTRAC, {19, 9, 0, 0}, u"TNetSMSEnvoyeVLTAvant20_0_0", 78},
      {u"SMSENVOYE", PQV_KRT, {19, 9, 0, 0}, u"TNetSMSEnvoyeKRTAvant20_0_0", 81},
      {u"SMSENVOYE", PQV_DORVAN, {19, 9, 0, 0}, u""},
      {u"SMSENVOYE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetSMSEnvoye", 78},
  });
}

TEST_F(SMSEnvoyesStockes, UneBaseFichierRelitLSMSALIdentique) {
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiResponsable>(u"RESPONSABLE");
  RecenserIdentsEssai<TXiEleve>(u"ELEVE");
  VerifierAllerRetourFichier(
      FDossier.Fichier("sms.vlt"), {{u"SMSENVOYE", SMSCourant(50, u"GW-1").Octets()}}, [](TBaseDorEssai&) {},
      [this](TBaseDorEssai& B) { Remplir(B); },
      [](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const TypeSMSEnvoyeCP S = Envoye(Relue, 50);
        EXPECT_EQ(S.VTSMID, u"GW-1");
        EXPECT_EQ(S.NumeroDestinataire, X.Table<TXiResponsable>()->NumeroDeIdent(2));
        EXPECT_EQ(S.NumeroCible, TableEleves(X)->NumeroDeIdent(3));
        EXPECT_EQ(S.TelDestinataire, u"0600000000");
        EXPECT_DOUBLE_EQ(S.Cout, 0.07);
        EXPECT_TRUE(S.EstExtrait);
        EXPECT_EQ(X.Table<TXiSMSEnvoye>()->GetListeNumerosParCible(S.NumeroCible, GIM_Eleve).size(), 1u);
      });
}

// A second SMS whose identifier the unique index refuses is an error of its record, the first kept.
TEST_F(SMSEnvoyesStockes, UnSecondIdentifiantVideEstLErreurDeSonArticle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  TOctetsBloc O;
  O.Brut(SMSCourant(50, u"").Octets()).Brut(SMSCourant(51, u"").Octets()).Brut(SMSCourant(52, u"X").Octets());
  const TRef<IErreur> Erreur = Lire(Base, O.Octets(), 3);
  EXPECT_TRUE(Erreur);
  EXPECT_NE(Base.Xi().Table<TXiSMSEnvoye>()->NumeroDeIdent(50), 0u);
  EXPECT_NE(Base.Xi().Table<TXiSMSEnvoye>()->NumeroDeIdent(52), 0u);
}

// From 12 to 19: the kinds in the eight-value coding, the persons required; the timetabling
// product's sending product on four bytes.
TEST_F(SMSEnvoyesStockes, LesSMSAvant20RecodentLeursPersonnes) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    Remplir(Base);
    TOctetsBloc O;
    O.C(CanariArticle).C(60).Chaine(u"V").D(45000).I(2).Chaine(u"Léa").Chaine(u"").C(3).I(4).Chaine(u"M. X");
    O.Chaine(u"06").C(4).Chaine(u"").C(0).Chaine(u"t").I(0).Chaine(u"").D(0).Octet(PQV_VELTRAC).B(false);
    O.C(CanariArticle).C(61).Chaine(u"W").D(45000).I(3).Chaine(u"?").Chaine(u"").C(9).I(0).Chaine(u"P");
    O.Chaine(u"07").C(1).Chaine(u"").C(0).Chaine(u"t").I(0).Chaine(u"").D(0).Octet(PQV_VELTRAC).B(false);
    const TRef<IErreur> Erreur = Lire(Base, O.Octets(), 2);
    const TypeSMSEnvoyeCP S = Envoye(Base, 60);
    EXPECT_EQ(S._GenreCible, GIM_Eleve);
    EXPECT_EQ(S.NumeroCible, FEleve);
    EXPECT_EQ(S._GenreDestinataire, GIM_Personnel);
    EXPECT_EQ(S.NumeroDestinataire, FPersonnel);
    const TypeSMSEnvoyeCP Inconnu = Envoye(Base, 61);
    EXPECT_EQ(Inconnu.NumeroCible, 0u);
    EXPECT_EQ(Inconnu.NumeroDestinataire, FProfesseur);
    EXPECT_NE(MessagesDe(Erreur).find(u"Genre destinataire inexistant"), String::npos);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {17});
    Remplir(Base);
    TOctetsBloc O;
    O.C(CanariArticle).C(62).Chaine(u"K").D(45000).I(0).Chaine(u"P").Chaine(u"").C(1).I(0).Chaine(u"P");
    O.Chaine(u"06").C(1).Chaine(u"").C(0).Chaine(u"t").I(0).Chaine(u"").D(0).C(0x100 + PQV_KRT).B(true);
    EXPECT_FALSE(Lire(Base, O.Octets(), 1));
    const TypeSMSEnvoyeCP S = Envoye(Base, 62);
    EXPECT_EQ(S.NumeroCible, FProfesseur);
    EXPECT_EQ(S.ProduitEnvoyeur, PQV_KRT);
    EXPECT_TRUE(S.EstExtrait);
  }
}

// Below 12: an SMS about a student went to its guardians; one to a staff member gone keeps the
// stored name as its target's.
TEST_F(SMSEnvoyesStockes, LesSMSAvant12PrennentLeurCibleDeLaRessource) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11});
  Remplir(Base);
  auto Ancien = [](Cardinal AIdent, Byte AGenre, Cardinal AIdentRessource, const String& ADestinataire) {
    TypeNetSMSEnvoyeVLTAvant12_0_0 N{};
    N.Ident = AIdent;
    N.VTSMID = TypeChaineCourte15(u"V" + IntToStr(AIdent));
    N.DateEnvoi = 45000;
    N.GenreRessource = AGenre;
    N.IdentRessource = AIdentRessource;
    N.Texte = TypeChaineCourte160(u"Absent");
    N.Destinataire = TypeChaineCourte46(ADestinataire);
    N.TelDestinataire = TypeChaineCourte20(u"0600");
    N.CodeStatut = 3;
    N.Cout = 0.1;
    return OctetsChampParChamp(N);
  };
  TOctetsBloc O;
  O.Brut(Ancien(70, 0, 3, u"Parents")).Brut(Ancien(71, 3, 44, u"M. Parti"));
  Lire(Base, O.Octets(), 2);
  const TypeSMSEnvoyeCP Eleve = Envoye(Base, 70);
  EXPECT_EQ(Eleve._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(Eleve.NumeroDestinataire, 0u);
  EXPECT_EQ(Eleve._GenreCible, GIM_Eleve);
  EXPECT_EQ(Eleve.NumeroCible, FEleve);
  EXPECT_EQ(Eleve.NomDestinataire, u"Parents");
  EXPECT_EQ(Eleve.ProduitEnvoyeur, PQV_VELTRAC);
  EXPECT_TRUE(Eleve.EstExtrait);
  EXPECT_EQ(Eleve.CodeStatut, 3);
  const TypeSMSEnvoyeCP Parti = Envoye(Base, 71);
  EXPECT_EQ(Parti._GenreCible, GIM_Personnel);
  EXPECT_EQ(Parti.NumeroCible, 0u);
  EXPECT_EQ(Parti.NomCible, u"M. Parti");
}

// The timetabling product below 16: the recipient (teachers, guardians and students only) is
// the target too.
TEST_F(SMSEnvoyesStockes, LesSMSLesPlusAnciensSontConvertis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  Remplir(Base);
  auto Ancien = [](Cardinal AIdent, Byte AGenre, Cardinal AIdentDestinataire) {
    TypeNetSMSEnvoyeKRTAvant16_0_0 N{};
    N.Ident = AIdent;
    N.VTSMID = TypeChaineCourte15(u"K" + IntToStr(AIdent));
    N.GenreDestinataire = AGenre;
    N.IdentDestinataire = AIdentDestinataire;
    N.Telephone = TypeChaineCourte20(u"0611");
    N.Texte = TypeChaineCourte160(u"Conseil");
    TBytes Octets = OctetsChampParChamp(N);  // raw: without the article marker
    Octets.erase(Octets.begin(), Octets.begin() + 4);
    return Octets;
  };
  TOctetsBloc O;
  O.Brut(Ancien(80, GIM_Responsable, 2)).Brut(Ancien(81, GIM_Personnel, 4));
  const TRef<IErreur> Erreur = Lire(Base, O.Octets(), 2);
  const TypeSMSEnvoyeCP S = Envoye(Base, 80);
  EXPECT_EQ(S.NumeroDestinataire, FResponsable);
  EXPECT_EQ(S.NumeroCible, FResponsable);
  EXPECT_EQ(S._GenreCible, GIM_Responsable);
  EXPECT_EQ(S.TelDestinataire, u"0611");
  EXPECT_EQ(S.ProduitEnvoyeur, PQV_KRT);
  EXPECT_EQ(Envoye(Base, 81).NumeroDestinataire, 0u);
  EXPECT_TRUE(Erreur);
}

}  // namespace
}  // namespace test
}  // namespace qv
