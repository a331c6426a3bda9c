// The marks-statement templates' and the mentions' services over a school base: a new template's
// values, the addressee block's dependants, the header that turns its display on, the built-in
// standard template's guarded setters, every setter changing its field only, a deletion that
// moves the template's classes to the standard one first; a mention deleted with the students'
// period records that give it.
#include <gtest/gtest.h>

#include <functional>

#include "school/services/assessment/ServiceMaquetteReleve.h"
#include "school/services/assessment/ServiceMention.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "services/ExceptionsServices.h"
#include "store/ResultatsNetXi.h"
#include "tables/XiCS.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace test {
namespace {

// Gives TEnregistreurIServiceClasse, the base of the class below, so it has to stay above it. The
// list of calls FAppels used there is inherited from that base.
QV_ENREGISTREUR_ESSAI(IServiceClasse)

// The classes' service as far as a template's deletion calls it: the class takes the template
// through its table, or the call fails for the class AEchec.
class TClassesMaquettesEssai : public TEnregistreurIServiceClasse {
 public:
  TClassesMaquettesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TEnregistreurIServiceClasse(AListe), FBase(ABase) {}
  // Replaces the recorder's version with one that really writes. The call is noted before the
  // check on FEchec, so a refused class counts in FAppels too, and the exception leaves before the
  // table is touched, so the refusing class keeps its template.
  void ModifierMaquetteReleve(Cardinal ANumeroClasse, Cardinal ANumeroMaquetteReleve) override {
    FAppels.push_back(u"ModifierMaquetteReleve");
    if (ANumeroClasse == FEchec) throw Exception(u"refus de la classe");
    ModifierArticleExistant(TableDeBase<TXiClasse>(FBase), ANumeroClasse,
                            [&](TypeClasse& C) { C.NumeroMaquetteReleve = ANumeroMaquetteReleve; });
  }
  TBaseXi* FBase;
  // Number of the class that refuses. The initial 0 is the number of no class, so all of them
  // accept until a test sets it.
  Cardinal FEchec = 0;
};

class ServicesMaquettesMentions : public ::testing::Test {
 protected:
  ServicesMaquettesMentions() {
    FEntete = Article<TXiEntete>([](TypeEnteteCP&) {});
    FAutreEntete = Article<TXiEntete>([](TypeEnteteCP& E) { E.Libelle = u"Autre"; });
    // A new template takes the main header as its own, so it has to be designated before the first
    // call of Maquette; the default values test compares with FEntete.
    Table<TXiEntete>().SetNumeroEntetePrincipal(FEntete);
    // Written through the table because a template made by the service gets the origin
    // OCMR_Utilisateur. The standard one needs both marks, its origin set here and its number
    // declared to the table just below.
    FStandard = Article<TXiMaquetteReleve>([](TypeMaquetteReleve& M) {
      M.Libelle = u"Standard";
      M.OrigineCreation = OCMR_Pre_Standard;
    });
    Table<TXiMaquetteReleve>().SetNumeroMaquetteStandard(FStandard);
    Creer<TServiceMaquetteReleve>(Liste(), FBase.get());
    Creer<TServiceMention>(Liste(), FBase.get());
    Creer<TServiceRelationPeriodeNotationEleve>(Liste(), FBase.get());
    FClasses = Creer<TClassesMaquettesEssai>(Liste(), FBase.get());
    FClasses->Recenser<IServiceClasse>();
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceMaquetteReleve> Maquettes() { return GetServiceMaquetteReleve(Liste()); }
  TRef<IServiceMention> Mentions() { return GetServiceMention(Liste()); }
  TypeMaquetteReleve Lire(Cardinal N) { return Table<TXiMaquetteReleve>().Lire(N); }
  // Goes through the service, unlike Classe below, so the template carries the default values that
  // the service gives.
  Cardinal Maquette(const String& ALibelle) {
    Cardinal N = 0;
    Maquettes()->Creer(ALibelle, N);
    return N;
  }
  Cardinal Classe(Cardinal AMaquette) {
    return Article<TXiClasse>([&](TypeClasse& C) {
      // FIdent % 26 picks a letter from A to Z: 27 leaves 1 and gives the name CB. Names repeat
      // after 26 steps of the counter, which is ample for the few classes of a test.
      C.Nom = u"C" + String(1, char16_t(u'A' + FIdent % 26));
      C.NumeroMaquetteReleve = AMaquette;
    });
  }
  // Checks both the exception and what it carries. A call that returns normally is reported by
  // ADD_FAILURE, an exception of another type leaves the function and fails the test, and an
  // EResultat whose result is of another class gives a null dynamic_cast and fails too.
  static void ExpectArticleParDefaut(const std::function<void()>& AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "not refused";
    } catch (EResultat& E) {
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(E.GetResultat().get()), nullptr);
    }
  }

  // Comes before FEnvironnement, which is built from it, and so is destroyed after the environment
  // and after the classes' service that points to it.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0, FEntete = 0, FAutreEntete = 0, FStandard = 0;
  TRef<TClassesMaquettesEssai> FClasses;
};

TEST_F(ServicesMaquettesMentions, UneNouvelleMaquettePorteLesValeursParDefaut) {
  // The label is the one value given; the rest of the record is what the service fills in by
  // itself.
  const TypeMaquetteReleve M = Lire(Maquette(u"Trimestre"));
  EXPECT_EQ(M.Libelle, u"Trimestre");
  EXPECT_EQ(M.OrigineCreation, OCMR_Utilisateur);
  // The part between << and >> is stored as it stands: creating the template replaces nothing in
  // the title.
  EXPECT_EQ(M.TitreReleve, u"Relevé du <<Période>>");
  EXPECT_EQ(M.NomEntete, u"QUORVALE");
  EXPECT_EQ(M.NomSignataire, u"Le Chef d'établissement");
  EXPECT_EQ(M.NomCoSignataire, u"Le Chef d'Etablissement-Adjoint");
  EXPECT_EQ(M.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_EQ(M.NumeroEntete, FEntete);
  // The eight fields are checked in one condition, so a failure tells that one of them is false
  // but not which one. The same goes for the seven fields expected false below.
  EXPECT_TRUE(M.AfficherEnteteEtablissement && M.AfficherNaissance && M.AfficherEffectif && M.AfficherCommentaire &&
              M.AfficherCoefficients && M.AfficherAbsence && M.AfficherRetard && M.OrientationPortrait);
  EXPECT_FALSE(M.AfficherRegime || M.AfficherClassement || M.AfficherMention || M.DestinataireFormatEnveloppe ||
               M.DestinataireNomPlusPrenom || M.AfficherCompetences || M.AfficherSignature);
  EXPECT_TRUE(M.TexteMention.empty());
  for (const TypeEsthetiqueReleve& E : M.EsthetiqueReleve.FElements) {
    EXPECT_FALSE(E.AvecCadre);
    // White in whichever order the bytes of the colour are read.
    EXPECT_EQ(E.CouleurFond, 0xFFFFFF);
  }
}

// The addressee hidden clears both options, the name alone the envelope, the address neither.
TEST_F(ServicesMaquettesMentions, LeDestinataireRegleSesOptions) {
  const Cardinal N = Maquette(u"Envoi");
  const struct {
    TypeAffichageDestinataire Affichage;
    bool NomPlusPrenom, Enveloppe;
  } Cas[] = {{AD_NePasAfficher, false, false}, {AD_AfficherNom, true, false}, {AD_AfficherAdresse, true, true}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(int(C.Affichage));
    // Both options are set to true again at the start of each case, since the case before may have
    // cleared them. A false found afterwards can then come from the display setter alone. With
    // AD_AfficherNom, for instance, both start true, the envelope becomes false and the name
    // option stays true.
    Maquettes()->ModifierDestinataireNomPlusPrenom(N, true);
    Maquettes()->ModifierDestinataireFormatEnveloppe(N, true);
    Maquettes()->ModifierAfficherDestinataire(N, C.Affichage);
    const TypeMaquetteReleve M = Lire(N);
    EXPECT_EQ(M.AfficherDestinataire, C.Affichage);
    EXPECT_EQ(M.DestinataireNomPlusPrenom, C.NomPlusPrenom);
    EXPECT_EQ(M.DestinataireFormatEnveloppe, C.Enveloppe);
  }
  // A value from no enumeration is refused, the template unchanged.
  const TypeMaquetteReleve Avant = Lire(N);
  // The cast lets a number outside the enumeration reach the service, as a bad value from a caller
  // would. The setter must check it before writing; the same holds for block 2 on the next line,
  // and one comparison with Avant covers both.
  EXPECT_THROW(Maquettes()->ModifierAfficherDestinataire(N, TypeAffichageDestinataire(7)), EArgumentInvalide);
  EXPECT_THROW(Maquettes()->ModifierAvecCadreEsthetiqueReleve(N, TypeBlocsPiedDeReleve(2), true), EArgumentInvalide);
  EXPECT_EQ(Lire(N), Avant);
  // A valid value on template 0 raises another type of exception than a bad value does: the
  // article is missing, the argument is not at fault.
  EXPECT_THROW(Maquettes()->ModifierAfficherDestinataire(0, AD_AfficherNom), EExceptionArticleInexistant);
}

TEST_F(ServicesMaquettesMentions, UnEnteteChoisiAfficheLEnteteEtZeroOuAbsentEstRefuse) {
  const Cardinal N = Maquette(u"Entête");
  // The display is switched off first so that the true read below can come only from the choice of
  // a header.
  Maquettes()->ModifierAfficherEnteteEtablissement(N, false);
  Maquettes()->ModifierNumeroEntete(N, FAutreEntete);
  EXPECT_EQ(Lire(N).NumeroEntete, FAutreEntete);
  EXPECT_TRUE(Lire(N).AfficherEnteteEtablissement);
  // Off again before the refusals: a setter that turned the display on before checking the header
  // would be caught by the last check of the loop.
  Maquettes()->ModifierAfficherEnteteEtablissement(N, false);
  // The template exists and the header does not, hence an exception about the reference and not
  // about a missing article. Neither the header nor the display may change.
  for (const Cardinal Refuse : {Cardinal(0), Cardinal(999)}) {
    SCOPED_TRACE(Refuse);
    EXPECT_THROW(Maquettes()->ModifierNumeroEntete(N, Refuse), EExceptionReferencementInvalide);
    EXPECT_EQ(Lire(N).NumeroEntete, FAutreEntete);
    EXPECT_FALSE(Lire(N).AfficherEnteteEtablissement);
  }
}

// Every setter, one row each: it changes its own field and nothing else; the label, the ranking
// and the three competence switches refuse the standard template, which the others change.
TEST_F(ServicesMaquettesMentions, ChaqueSetterChangeSonSeulChamp) {
  using I = IServiceMaquetteReleve;
  using M = TypeMaquetteReleve;
  // Each row ties a setter to the field it must change, through pointers to members, and Garde
  // tells whether the standard template refuses it. A new Boolean setter is covered by adding its
  // row. Since the failure message prints the row's position, counted from 0, a row can be found
  // from a failed run.
  const struct {
    void (I::*Setter)(Cardinal, Boolean);
    Boolean M::*Champ;
    bool Garde;
  } Booleens[] = {
      {&I::ModifierAfficherEnteteEtablissement, &M::AfficherEnteteEtablissement, false},
      {&I::ModifierDestinataireNomPlusPrenom, &M::DestinataireNomPlusPrenom, false},
      {&I::ModifierDestinataireFormatEnveloppe, &M::DestinataireFormatEnveloppe, false},
      {&I::ModifierAfficherCadreAdresse, &M::AfficherCadreAdresse, false},
      {&I::ModifierAfficherConseilDeClasse, &M::AfficherConseilDeClasse, false},
      {&I::ModifierAfficherMEF, &M::AfficherMEF, false},
      {&I::ModifierAfficher2ndPrenom, &M::Afficher2ndPrenom, false},
      {&I::ModifierAfficherEffectif, &M::AfficherEffectif, false},
      {&I::ModifierAfficherSanction, &M::AfficherSanction, false},
      {&I::ModifierAfficherPunition, &M::AfficherPunition, false},
      {&I::ModifierAfficherRetard, &M::AfficherRetard, false},
      {&I::ModifierAfficherAbsenceInjustifiees, &M::AfficherAbsenceInjustifiees, false},
      {&I::ModifierAfficherHCoursManquees, &M::AfficherHCoursManquees, false},
      {&I::ModifierAfficherAbsence, &M::AfficherAbsence, false},
      {&I::ModifierAfficherNaissance, &M::AfficherNaissance, false},
      {&I::ModifierAfficherPhotoEleve, &M::AfficherPhotoEleve, false},
      {&I::ModifierAfficherNoNational, &M::AfficherNoNational, false},
      {&I::ModifierAfficherRegime, &M::AfficherRegime, false},
      {&I::ModifierAfficherRedoublant, &M::AfficherRedoublant, false},
      {&I::ModifierAfficherEtabPrecedent, &M::AfficherEtabPrecedent, false},
      {&I::ModifierAfficherProfPrincipal, &M::AfficherProfPrincipal, false},
      {&I::ModifierAfficherCommentaire, &M::AfficherCommentaire, false},
      {&I::ModifierAfficherCoefficients, &M::AfficherCoefficients, false},
      {&I::ModifierAfficherMoyenneDevoirs, &M::AfficherMoyenneDevoirs, false},
      {&I::ModifierAfficheMoyennesAnneeEtPeriode, &M::AfficheMoyennesAnneeEtPeriode, false},
      {&I::ModifierAfficheMoyennesInfEtSup, &M::AfficheMoyennesInfEtSup, false},
      {&I::ModifierAfficherAppreciations, &M::AfficherAppreciations, false},
      {&I::ModifierAfficherAppreciationParSousService, &M::AfficherAppreciationParSousService, false},
      {&I::ModifierAfficherAppreciationPiedDeReleve, &M::AfficherAppreciationPiedDeReleve, false},
      {&I::ModifierAppliquerOrdreMatiereBulletin, &M::AppliquerOrdreMatiereBulletin, false},
      {&I::ModifierOrientationPortrait, &M::OrientationPortrait, false},
      {&I::ModifierAfficherSignature, &M::AfficherSignature, false},
      {&I::ModifierAfficherNomSignataire, &M::AfficherNomSignataire, false},
      {&I::ModifierAfficherCoSignature, &M::AfficherCoSignature, false},
      {&I::ModifierAfficherNomCoSignataire, &M::AfficherNomCoSignataire, false},
      {&I::ModifierAfficherDate, &M::AfficherDate, false},
      {&I::ModifierAfficherDateDevoir, &M::AfficherDateDevoir, false},
      {&I::ModifierAfficherMoyenneGenerale, &M::AfficherMoyenneGenerale, false},
      {&I::ModifierAfficherMoyenneClasse, &M::AfficherMoyenneClasse, false},
      {&I::ModifierAfficherClassement, &M::AfficherClassement, true},
      {&I::ModifierAfficherMention, &M::AfficherMention, false},
      {&I::ModifierAjoutMentionNoDePage, &M::AjoutMentionNoDePage, false},
      {&I::ModifierAfficherCompetences, &M::AfficherCompetences, true},
      {&I::ModifierAfficherItemsValides, &M::AfficherItemsValides, true},
      {&I::ModifierAfficherEvaluations, &M::AfficherEvaluations, true},
  };
  // The same table for the text setters; the label is the one guarded row.
  const struct {
    void (I::*Setter)(Cardinal, const String&);
    String M::*Champ;
    bool Garde;
  } Textes[] = {{&I::ModifierLibelle, &M::Libelle, true},       {&I::ModifierTitreReleve, &M::TitreReleve, false},
                {&I::ModifierNomEntete, &M::NomEntete, false},   {&I::ModifierTexteMention, &M::TexteMention, false},
                {&I::ModifierNomSignataire, &M::NomSignataire, false},
                {&I::ModifierNomCoSignataire, &M::NomCoSignataire, false}};
  const TRef<I> S = Maquettes();
  // The whole set runs on a user's template and then on the standard one, which is where Garde
  // matters. Changes are not undone between rows: each row reads the record again and builds its
  // expectation on what the previous rows left.
  for (const Cardinal N : {Maquette(u"Essai"), FStandard}) {
    for (const auto& C : Booleens) {
      M Attendu = Lire(N);
      // The opposite of the stored value is asked for, so the call has something to change
      // whatever the default is. A setter that did nothing would not pass unnoticed, as it could
      // with a fixed true.
      Attendu.*C.Champ = !(Attendu.*C.Champ);
      if (N == FStandard && C.Garde) {
        ExpectArticleParDefaut([&] { (S.get()->*C.Setter)(N, Attendu.*C.Champ); });
        // After a refusal the field is flipped back, so the expectation is the record as read. For
        // AfficherClassement stored as false: true is asked for, refused, and false is expected
        // again.
        Attendu.*C.Champ = !(Attendu.*C.Champ);
      } else {
        (S.get()->*C.Setter)(N, Attendu.*C.Champ);
      }
      // Compares whole records, which is what catches a setter that writes a neighbouring field as
      // well as one that misses its own.
      EXPECT_EQ(Lire(N), Attendu) << "template " << N << ", setter " << (&C - Booleens);
    }
    for (const auto& C : Textes) {
      M Attendu = Lire(N);
      // The text is built from the current label. On the user's template the first row turns Essai
      // into Texte Essai, and the following rows then write Texte Texte Essai; on the standard one
      // the label is refused, so they write Texte Standard.
      Attendu.*C.Champ = u"Texte " + Attendu.Libelle;
      if (N == FStandard && C.Garde) {
        ExpectArticleParDefaut([&] { (S.get()->*C.Setter)(N, Attendu.*C.Champ); });
        // The expected record is read anew after a refusal, so it cannot show whether the label
        // moved. The comparison with Standard after the loop does that.
        Attendu = Lire(N);
      } else {
        (S.get()->*C.Setter)(N, Attendu.*C.Champ);
      }
      EXPECT_EQ(Lire(N), Attendu) << "template " << N << ", text setter " << (&C - Textes);
    }
    // These two setters also take a block, so they do not fit the tables above. Each is aimed at a
    // different block, and the single comparison shows that neither touched the other block or the
    // other property.
    M Attendu = Lire(N);
    Attendu.EsthetiqueReleve[BPR_Appreciation].AvecCadre = true;
    Attendu.EsthetiqueReleve[BPR_VieScolaire].CouleurFond = 0x336699;
    S->ModifierAvecCadreEsthetiqueReleve(N, BPR_Appreciation, true);
    S->ModifierCouleurFondEsthetiqueReleve(N, BPR_VieScolaire, 0x336699);
    EXPECT_EQ(Lire(N), Attendu);
  }
  EXPECT_EQ(Lire(FStandard).Libelle, u"Standard");
  EXPECT_THROW(S->ModifierTitreReleve(0, u"x"), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierAfficherCoSignature(999, true), EExceptionArticleInexistant);
}

TEST_F(ServicesMaquettesMentions, UneMaquetteSupprimeeRendSesClassesALaStandard) {
  const Cardinal N = Maquette(u"Semestre"), Autre = Maquette(u"Autre");
  // Three classes on the deleted template and one on another: the first must all move, the last
  // must not.
  const Cardinal Classes[] = {Classe(N), Classe(N), Classe(N)};
  const Cardinal Ailleurs = Classe(Autre);
  Maquettes()->Supprimer(N);
  EXPECT_FALSE(Table<TXiMaquetteReleve>().ArticleExiste(N));
  for (const Cardinal C : Classes) EXPECT_EQ(Table<TXiClasse>().Lire(C).NumeroMaquetteReleve, FStandard);
  EXPECT_EQ(Table<TXiClasse>().Lire(Ailleurs).NumeroMaquetteReleve, Autre);
  // One call to the classes' service for each class moved and none for Ailleurs, so the deletion
  // goes through the service instead of writing in the classes' table itself.
  EXPECT_EQ(FClasses->FAppels.size(), 3u);
  // A class that refuses undoes the whole deletion; the standard template is never deleted.
  const Cardinal Premiere = Classe(Autre);
  FClasses->FEchec = Premiere;  // after Ailleurs, which the deletion moved first
  // Ailleurs is moved to the standard template before Premiere refuses, and that move is already
  // written in the table. Finding Ailleurs on Autre again below shows that the move is rolled back
  // together with the deletion.
  EXPECT_ANY_THROW(Maquettes()->Supprimer(Autre));
  EXPECT_TRUE(Table<TXiMaquetteReleve>().ArticleExiste(Autre));
  EXPECT_EQ(Table<TXiClasse>().Lire(Ailleurs).NumeroMaquetteReleve, Autre);
  ExpectArticleParDefaut([&] { Maquettes()->Supprimer(FStandard); });
  EXPECT_TRUE(Table<TXiMaquetteReleve>().ArticleExiste(FStandard));
  // Under OOT_ContinuerSiErreur the array form reports the refusal in its result where the single
  // deletion throws. The result is asserted not null before it is read.
  const TRef<IResultat> R = Maquettes()->SupprimerTableau({FStandard}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_TRUE(Table<TXiMaquetteReleve>().ArticleExiste(FStandard));
}

TEST_F(ServicesMaquettesMentions, UneMentionSupprimeeEmporteSesRelationsDeSesPeriodes) {
  Cardinal Mention = 0, Seule = 0;
  Mentions()->Creer(u"Félicitations du conseil", Mention);
  TypeMention Modele;
  // Fills the model with the table's initial content before the label is set, so that no field
  // reaches CreerSurModele unset.
  Table<TXiMention>().InitialiserContenu(Modele);
  Modele.Libelle = u"Sans titulaire";
  Mentions()->CreerSurModele(Modele, Seule);
  EXPECT_EQ(Table<TXiMention>().Lire(Mention).OrigineCreation, OCMent_Utilisateur);
  Mentions()->ModifierLibelle(Mention, u"Félicitations");
  EXPECT_EQ(Table<TXiMention>().Lire(Mention).Libelle, u"Félicitations");
  const Cardinal Eleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"Martin"; });
  const Cardinal Autre = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"Durand"; });
  const Cardinal P1 = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"T1"; });
  const Cardinal P2 = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"T2"; });
  // Writes the record through the table, with a comment of its own. The comment does not save the
  // record: when its mention goes, the whole record goes, not just the mention's number in it.
  const auto Relation = [&](Cardinal AEleve, Cardinal APeriode, Cardinal AMention) {
    return Article<TXiRelationPeriodeNotationEleve>([&](TypeRelationPeriodeNotationEleve& R) {
      R.NumeroEleve = AEleve;
      R.NumeroPeriodeNotation = APeriode;
      R.NumeroMention = AMention;
      R.Commentaire = u"Bravo";
    });
  };
  // R1 and R2 share the mention over two periods. Gardee shares the period P1 with R1 but has
  // another student and another mention, so a deletion that chose its records by period would take
  // it and fail.
  const Cardinal R1 = Relation(Eleve, P1, Mention), R2 = Relation(Eleve, P2, Mention), Gardee = Relation(Autre, P1, Seule);
  Mentions()->Supprimer(Mention);
  EXPECT_FALSE(Table<TXiMention>().ArticleExiste(Mention));
  EXPECT_FALSE(Table<TXiRelationPeriodeNotationEleve>().ArticleExiste(R1));
  EXPECT_FALSE(Table<TXiRelationPeriodeNotationEleve>().ArticleExiste(R2));
  EXPECT_TRUE(Table<TXiRelationPeriodeNotationEleve>().ArticleExiste(Gardee));
  // Without holder the mention goes alone; an example mention is deleted as well; 0 refused.
  Cardinal SansTitulaire = 0;
  Mentions()->Creer(u"Encouragements", SansTitulaire);
  const TRef<IResultat> R = Mentions()->SupprimerTableau({SansTitulaire}, OOT_AnnulerSiErreur);
  // Either no result or a result without error is accepted as success.
  EXPECT_FALSE(R && R->EstErreur());
  EXPECT_FALSE(Table<TXiMention>().ArticleExiste(SansTitulaire));
  EXPECT_TRUE(Table<TXiRelationPeriodeNotationEleve>().ArticleExiste(Gardee));
  EXPECT_THROW(Mentions()->Supprimer(0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
