// The families' communications', the contact media's and the timetabling product's
// correspondences' services over a school base: a communication replaced whole keeping its ident,
// its sent letter and text message template set when they exist or are 0, deleted after the
// dossier elements citing it (a refusal there stopping the deletion); a medium's label and code
// changed and its deletion refused on a built-in one, a used one taken off the communications
// and follow-ups first, through their services; correspondences made and deleted.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/serial/Resultat.h"
#include "school/services/communication/ServiceCommunication.h"
#include "school/services/communication/ServiceCorrespondance.h"
#include "school/services/communication/ServiceMedia.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "store/ResultatsNetXi.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

using essai::MessageDe;

// The dossier elements' service as far as a communication's deletion reaches it: the elements
// deleted from their table, the option noted; FEchouer refuses.
class TElementsNonConstruits : public TServicesBaseTransactionnel, public virtual IServiceElementDossier {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceElementDossier, TServicesBaseTransactionnel)
};
class TElementsEssai : public TElementsNonConstruits {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceElementDossier)

 public:
  using TElementsNonConstruits::TElementsNonConstruits;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    FOptions.push_back(AOption);
    if (FEchouer) throw Exception(u"refus");
    for (const Cardinal N : ATableau) TableDeBase<TXiElementDossier>(BaseXi())->Supprimer(N);
    return nullptr;
  }
  std::vector<TypeOptionOperationTableau> FOptions;
  bool FEchouer = false;
};

// The follow-ups' service as far as a medium's deletion reaches it: each medium set on the table,
// the calls noted ("E" sending, "R" answer, then the number); FEchouer refuses the answers'.
class TSuivisNonConstruits : public TServicesBaseTransactionnel, public virtual IServiceSuiviAbsenceRetard {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceSuiviAbsenceRetard, TServicesBaseTransactionnel)
};
class TSuivisEssai : public TSuivisNonConstruits {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceSuiviAbsenceRetard)

 public:
  using TSuivisNonConstruits::TSuivisNonConstruits;
  void ModifierMedia(Cardinal N, Cardinal ANumeroMedia) override {
    FAppels.push_back(u"E" + IntToStr(Integer(N)));
    ModifierArticleExistant(Suivis(), N, [&](TypeSuiviAbsenceRetard& S) { S.Envoi.NumeroMedia = ANumeroMedia; });
  }
  void ModifierMediaDeReponse(Cardinal N, Cardinal ANumeroMedia) override {
    FAppels.push_back(u"R" + IntToStr(Integer(N)));
    if (FEchouer) throw Exception(u"refus");
    ModifierArticleExistant(Suivis(), N, [&](TypeSuiviAbsenceRetard& S) { S.Reponse.NumeroMedia = ANumeroMedia; });
  }
  std::vector<String> FAppels;
  bool FEchouer = false;

 private:
  TXiSuiviAbsenceRetard* Suivis() { return TableDeBase<TXiSuiviAbsenceRetard>(BaseXi()); }
};

class CommunicationsMedias : public testing::Test {
 protected:
  CommunicationsMedias() {
    FCommunications = Creer<TServiceCommunication>(&FEnvironnement.FListe, FBase.get());
    FMedias = Creer<TServiceMedia>(&FEnvironnement.FListe, FBase.get());
    FElements = Creer<TElementsEssai>(&FEnvironnement.FListe, FBase.get());
    FElements->Recenser<IServiceElementDossier>();
    FSuivis = Creer<TSuivisEssai>(&FEnvironnement.FListe, FBase.get());
    FSuivis->Recenser<IServiceSuiviAbsenceRetard>();
    FEleve = ArticleEssai<TXiEleve>(*FBase, FIdent, [](auto& E) { E.Nom = u"Dupont"; });
  }

  TXiCommunication& Communications() { return *FBase->Table<TXiCommunication>(); }
  TXiMedia& Medias() { return *FBase->Table<TXiMedia>(); }
  Cardinal Communication(Cardinal AMedia = 0, const String& AInterlocuteur = u"Mme Dupont") {
    TypeCommunication C{};
    C.NumeroEleve = FEleve;
    C.Date = 45002.25;
    C.NumeroMedia = AMedia;
    C.Interlocuteur = AInterlocuteur;
    Cardinal N = 0;
    FCommunications->Creer(C, N);
    return N;
  }
  Cardinal Media(const String& ALibelle) {
    Cardinal N = 0;
    FMedias->Creer(u"Cod", ALibelle, false, N);
    return N;
  }
  // A dossier element of that kind citing ANumero, in a dossier of its own.
  Cardinal Element(Cardinal ANumero, TypeGenreElementDossier AGenre) {
    const Cardinal Dossier = ArticleEssai<TXiDossier>(*FBase, FIdent, [](auto&) {});
    return ArticleEssai<TXiElementDossier>(*FBase, FIdent, [&](TypeElementDossier& E) {
      E.NumeroDossier = Dossier;
      E.GenreElement = AGenre;
      E.NumeroElement = ANumero;
    });
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  // Past the idents the tables give the services' creations.
  Cardinal FIdent = 1000;
  TRef<TServiceCommunication> FCommunications;
  TRef<TServiceMedia> FMedias;
  TRef<TElementsEssai> FElements;
  TRef<TSuivisEssai> FSuivis;
  Cardinal FEleve = 0;
};

// A whole change keeps the stored ident; a missing communication is refused, nothing written.
TEST_F(CommunicationsMedias, UneCommunicationRemplaceeGardeSonIdent) {
  const Cardinal N = Communication();
  const Cardinal Ident = Communications().Lire(N).Ident;
  TypeCommunication C = Communications().Lire(N);
  C.Ident = Ident + 50;
  C.Commentaire = u"Rappelé";
  FCommunications->Modifier(N, C);
  EXPECT_EQ(Communications().Lire(N).Ident, Ident);
  EXPECT_EQ(Communications().Lire(N).Commentaire, u"Rappelé");
  EXPECT_THROW(FCommunications->Modifier(N + 10, C), EExceptionArticleInexistant);
  EXPECT_EQ(Communications().NombreArticles(), 1);
}

// A sent letter or a text message template: one that exists is set, 0 detaches it, a deleted one
// is refused and the communication keeps what it had.
TEST_F(CommunicationsMedias, LaLettreEtLeModeleDeSMSDoiventExisterOuEtre0) {
  const Cardinal N = Communication();
  const Cardinal Lettre = ArticleEssai<TXiLettreEnvoyee>(*FBase, FIdent, [](auto&) {});
  const Cardinal Supprimee = ArticleEssai<TXiLettreEnvoyee>(*FBase, FIdent, [](auto&) {});
  FBase->Table<TXiLettreEnvoyee>()->Supprimer(Supprimee);
  const Cardinal SMS = ArticleEssai<TXiSMSType>(*FBase, FIdent, [](auto& S) { S.Libelle = u"Absence"; });
  const Cardinal SMSSupprime = ArticleEssai<TXiSMSType>(*FBase, FIdent, [](auto& S) { S.Libelle = u"Retard"; });
  FBase->Table<TXiSMSType>()->Supprimer(SMSSupprime);

  FCommunications->ModifierLettreEnvoyee(N, Lettre);
  FCommunications->ModifierSMSType(N, SMS);
  EXPECT_THROW(FCommunications->ModifierLettreEnvoyee(N, Supprimee), EExceptionArticleInexistant);
  EXPECT_THROW(FCommunications->ModifierSMSType(N, SMSSupprime), EExceptionArticleInexistant);
  EXPECT_EQ(Communications().Lire(N).NumeroLettreEnvoyee, Lettre);
  EXPECT_EQ(Communications().Lire(N).NumeroSMSType, SMS);
  FCommunications->ModifierLettreEnvoyee(N, 0);
  FCommunications->ModifierSMSType(N, 0);
  EXPECT_EQ(Communications().Lire(N).NumeroLettreEnvoyee, 0u);
  EXPECT_EQ(Communications().Lire(N).NumeroSMSType, 0u);
}

// The dossier element citing the communication goes first, through its service with the option
// that stops at a failure; a refusal there keeps the communication. Another kind's element
// citing the same number stays.
TEST_F(CommunicationsMedias, LesElementsDeDossierPartentAvantLaCommunication) {
  const Cardinal N = Communication();
  const Cardinal Cite = Element(N, GE_Communication), Autre = Element(N, GE_Punition);
  auto& Elements = *FBase->Table<TXiElementDossier>();

  FElements->FEchouer = true;
  EXPECT_EQ(MessageDe<Exception>([&] { FCommunications->Supprimer(N); }), u"refus");
  EXPECT_TRUE(Communications().ArticleExiste(N));
  EXPECT_TRUE(Elements.ArticleExiste(Cite));

  FElements->FEchouer = false;
  FCommunications->Supprimer(N);
  EXPECT_FALSE(Communications().ArticleExiste(N));
  EXPECT_FALSE(Elements.ArticleExiste(Cite));
  EXPECT_TRUE(Elements.ArticleExiste(Autre));
  EXPECT_EQ(FElements->FOptions, (std::vector<TypeOptionOperationTableau>{OOT_AnnulerSiErreur, OOT_AnnulerSiErreur}));

  // Without elements the service is not called; every other communication goes with SupprimerToutes.
  Communication(0, u"A");
  Communication(0, u"B");
  EXPECT_FALSE(FCommunications->SupprimerToutes(OOT_ContinuerSiErreur));
  EXPECT_EQ(Communications().NombreArticles(), 0);
  EXPECT_EQ(FElements->FOptions.size(), 2u);
  EXPECT_THROW(FCommunications->Supprimer(N), EExceptionArticleInexistant);
}

// A built-in medium is neither changed nor deleted; a user's medium is.
TEST_F(CommunicationsMedias, UnMediaPredefiniEstRefuse) {
  const Cardinal Predefini = ArticleEssai<TXiMedia>(*FBase, FIdent, [](TypeMedia& M) {
    M.OrigineCreation = OCM_Pre_Telephone;
    M.Libelle = u"Téléphone";
  });
  for (const auto& Appel : std::initializer_list<std::function<void()>>{
           [&] { FMedias->ModifierLibelle(Predefini, u"Tél. fixe"); },
           [&] { FMedias->ModifierCode(Predefini, u"TF"); }, [&] { FMedias->Supprimer(Predefini); }})
    EXPECT_EQ(MessageDe<Exception>(Appel), SResultatBaseArticleParDefaut.FTexte);
  EXPECT_EQ(Medias().Lire(Predefini).Libelle, u"Téléphone");

  const Cardinal N = Media(u"Visite");
  FMedias->ModifierLibelle(N, u"Visite à domicile");
  FMedias->ModifierCode(N, u"Vis");
  EXPECT_EQ(Medias().Lire(N).Libelle, u"Visite à domicile");
  EXPECT_EQ(Medias().Lire(N).Code, u"Vis");
  EXPECT_FALSE(Medias().Lire(N).Envoi);
}

// The communications and the follow-ups (sending and answer media) are kept, without the medium,
// each through its service; a refusal of the follow-ups' service keeps everything as it was.
TEST_F(CommunicationsMedias, LaSuppressionDUnMediaGardeSesCommunications) {
  const Cardinal M = Media(u"Visite"), Autre = Media(u"Courriel");
  const Cardinal C1 = Communication(M, u"A"), C2 = Communication(M, u"B"), C3 = Communication(Autre, u"C");
  auto& Suivis = *FBase->Table<TXiSuiviAbsenceRetard>();
  const auto Suivi = [&](Cardinal AEnvoi, Cardinal AReponse) {
    return ArticleEssai<TXiSuiviAbsenceRetard>(*FBase, FIdent, [&](TypeSuiviAbsenceRetard& S) {
      S.Envoi.NumeroMedia = AEnvoi;
      S.Reponse.NumeroMedia = AReponse;
    });
  };
  const Cardinal S1 = Suivi(M, Autre), S2 = Suivi(Autre, M);

  FSuivis->FEchouer = true;
  EXPECT_EQ(MessageDe<Exception>([&] { FMedias->Supprimer(M); }), u"refus");
  EXPECT_TRUE(Medias().ArticleExiste(M));
  EXPECT_EQ(Communications().Lire(C1).NumeroMedia, M);
  EXPECT_EQ(Suivis.Lire(S1).Envoi.NumeroMedia, M);

  FSuivis->FEchouer = false;
  FSuivis->FAppels.clear();
  FMedias->Supprimer(M);
  EXPECT_FALSE(Medias().ArticleExiste(M));
  for (const Cardinal C : {C1, C2}) EXPECT_EQ(Communications().Lire(C).NumeroMedia, 0u);
  EXPECT_EQ(Communications().Lire(C1).Interlocuteur, u"A");
  EXPECT_EQ(Communications().Lire(C3).NumeroMedia, Autre);
  EXPECT_EQ(Suivis.Lire(S1).Envoi.NumeroMedia, 0u);
  EXPECT_EQ(Suivis.Lire(S1).Reponse.NumeroMedia, Autre);
  EXPECT_EQ(Suivis.Lire(S2).Envoi.NumeroMedia, Autre);
  EXPECT_EQ(Suivis.Lire(S2).Reponse.NumeroMedia, 0u);
  EXPECT_EQ(FSuivis->FAppels, (std::vector<String>{u"E" + IntToStr(Integer(S1)), u"R" + IntToStr(Integer(S2))}));
  EXPECT_THROW(FMedias->Supprimer(M), EExceptionArticleInexistant);
}

// A correspondence names an article of its genre's table by ident (one naming none refused by
// the table); a missing one's deletion is refused, the array form gathers the failures.
TEST_F(CommunicationsMedias, CorrespondancesCreeesEtSupprimees) {
  const TRef<TServiceCorrespondance> Service = Creer<TServiceCorrespondance>(&FEnvironnement.FListe, FBase.get());
  auto& Correspondances = *FBase->Table<TXiCorrespondance>();
  const Cardinal Classe = ArticleEssai<TXiClasse>(*FBase, FIdent, [](auto& C) { C.Nom = u"6A"; });
  const Cardinal IdentClasse = FBase->Table<TXiClasse>()->Lire(Classe).Ident;
  Cardinal N = 0, Deuxieme = 0, Refusee = 0;
  Service->Creer(IdentClasse, u"6EME A", u"", ClasseKrT, N);
  Service->Creer(IdentClasse, u"6EME A BIS", u"", ClasseKrT, Deuxieme);
  EXPECT_ANY_THROW(Service->Creer(IdentClasse + 77, u"6EME B", u"", ClasseKrT, Refusee));
  EXPECT_EQ(Correspondances.NombreArticles(), 2);
  const TypeCorrespondance C = Correspondances.Lire(N);
  EXPECT_EQ(C.IdentVLT, IdentClasse);
  EXPECT_EQ(C.Libelle1KrT, u"6EME A");
  EXPECT_EQ(C.Genre, ClasseKrT);

  Service->Supprimer(N);
  EXPECT_THROW(Service->Supprimer(N), EExceptionArticleInexistant);
  const TRef<IResultat> R = Service->SupprimerTableau({N, Deuxieme}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(Correspondances.NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
