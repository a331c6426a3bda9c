// The print headers' and e-mail templates' services over a school base: a template made and
// changed whole with the products' raw byte; a header changed field by field (a position out of
// range changing nothing), changed whole keeping its ident, its default one kept, a deleted one's
// establishments moved to the default; the common interfaces registered only when free.
#include <gtest/gtest.h>

#include "core/serial/Resultat.h"
#include "school/services/communication/ServiceEntete.h"
#include "school/services/communication/ServiceMailType.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_MailType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

const String CRefusParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

// The establishments' service as far as a header's deletion reaches it: the default header of
// each establishment given written straight, the calls counted; AEchouer refuses them.
class TEtablissementsNonConstruits : public TServicesBaseTransactionnel, public virtual IServiceEtablissementBase {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceEtablissementBase, TServicesBaseTransactionnel)
};
class TEtablissementsEssai : public TEtablissementsNonConstruits {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEtablissementBase)

 public:
  using TEtablissementsNonConstruits::TEtablissementsNonConstruits;
  TRef<IResultat> ModifierEnteteParDefautTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroEntete,
                                                 TypeOptionOperationTableau AOption) override {
    ++FAppels;
    EXPECT_EQ(AOption, OOT_AnnulerSiErreur);
    if (FEchouer) throw Exception(u"refus");
    auto* T = TableDeBase<TXiEtablissementBase>(BaseXi());
    for (Cardinal N : ATableau) {
      TypeEtablissementBase E = T->Lire(N);
      E.NumeroEnteteParDefaut = ANumeroEntete;
      T->Modifier(N, E);
    }
    return nullptr;
  }
  Integer FAppels = 0;
  bool FEchouer = false;
};

class EntetesMailsTypes : public testing::Test {
 protected:
  EntetesMailsTypes() {
    FParDefaut = ArticleEssai<TXiEntete>(*FBase, FIdent, [](TypeEnteteCP& E) {
      E.Libelle = u"Principal";
      E.OrigineCreation = OCE_Pre_Principal;
    });
    Entetes().SetNumeroEntetePrincipal(FParDefaut);
    FEntete = Creer<TServiceEntete>(&FEnvironnement.FListe, FBase.get());
    FMails = Creer<TServiceMailType>(&FEnvironnement.FListe, FBase.get());
  }

  TXiEntete& Entetes() { return *FBase->Table<TXiEntete>(); }
  TXiMailType& Mails() { return *FBase->Table<TXiMailType>(); }
  Cardinal NouvelleEntete(const String& ALibelle) {
    Cardinal N = 0;
    FEntete->Creer(ALibelle, N);
    return N;
  }
  // Of rank ARang (one establishment per rank).
  Cardinal Etablissement(Cardinal AEntete, TypeRangEtablissement ARang) {
    return ArticleEssai<TXiEtablissementBase>(*FBase, FIdent, [&](TypeEtablissementBase& E) {
      E.Rang = ARang;
      E.NumeroEnteteParDefaut = AEntete;
    });
  }
  template <class F>
  static String Message(F&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"";
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  // Past the idents the tables give the services' creations.
  Cardinal FIdent = 1000;
  Cardinal FParDefaut = 0;
  TRef<TServiceEntete> FEntete;
  TRef<TServiceMailType> FMails;
};

TEST_F(EntetesMailsTypes, UnModeleDeMailGardeLOctetBrutDesProduits) {
  Cardinal N = 0;
  EXPECT_FALSE(FMails->Creer(OCMT_Utilisateur, CMM_FicheConseils, u"Conseil", u"Objet", u"Texte",
                             TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP}, N));
  TypeMailTypeCP M = Mails().Lire(N);
  EXPECT_EQ(M._Categorie, Integer(CMM_FicheConseils));
  EXPECT_EQ(M.Libelle, u"Conseil");
  EXPECT_EQ(M.Objet, u"Objet");
  EXPECT_EQ(M.ProduitsUtilisateurs.FOctets[0], 2);
  EXPECT_EQ(M._OptionsVisibilite, TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal({OVM_Client, OVM_HTTP}));

  EXPECT_FALSE(FMails->Modifier(N, OCMT_Utilisateur, CMM_Divers, u"Divers", u"O2", u"T2", {}));
  M = Mails().Lire(N);
  EXPECT_EQ(M._Categorie, Integer(CMM_Divers));
  EXPECT_EQ(M.Texte, u"T2");
  EXPECT_EQ(M.ProduitsUtilisateurs.FOctets[0], 2);
  EXPECT_EQ(M._OptionsVisibilite, 0u);

  EXPECT_FALSE(FMails->ModifierObjet(N, u"O3"));
  EXPECT_EQ(Mails().Lire(N).Objet, u"O3");
  EXPECT_THROW(FMails->ModifierLibelle(N + 1, u"X"), Exception);
  EXPECT_FALSE(FMails->Supprimer(N));
  EXPECT_EQ(Mails().NombreArticles(), 0u);
}

// Every position setter with its range: a position outside it changes nothing and succeeds.
TEST_F(EntetesMailsTypes, UnePositionHorsDeSonIntervalleNeChangeRien) {
  const Cardinal N = NouvelleEntete(u"Lettres");
  const TypeEnteteCP Avant = Entetes().Lire(N);
  for (Integer I : {0, 3, 6}) FEntete->ModifierPolice(N, I, u"Arial");
  for (Integer I : {0, 6, -1}) {
    FEntete->ModifierTexte(N, I, u"x");
    FEntete->ModifierHeight(N, I, 99);
    FEntete->ModifierCouleur(N, I, 99);
  }
  EXPECT_EQ(Entetes().Lire(N), Avant);

  FEntete->ModifierPolice(N, 2, u"Arial");
  FEntete->ModifierTexte(N, 5, u"cinq");
  FEntete->ModifierStyle(N, 1, 7);
  FEntete->ModifierAutorisationTexte(N, 4, true);
  const TypeEnteteCP Apres = Entetes().Lire(N);
  EXPECT_EQ(Apres.Police[1], u"Arial");
  EXPECT_EQ(Apres.Texte[4], u"cinq");
  EXPECT_EQ(Apres.Style[0], 7);
  EXPECT_TRUE(Apres.AutorisationTexte[3]);
}

TEST_F(EntetesMailsTypes, UneEnteteChangeeEntiereGardeSonIdentEtSonLogoSeVide) {
  const Cardinal N = NouvelleEntete(u"Lettres");
  const Cardinal Ident = Entetes().Lire(N).Ident;
  TypeEnteteCP Modele = Entetes().Lire(N);
  Modele.Ident = Ident + 100;
  Modele.Libelle = u"Autre";
  Modele.TailleR = 12;
  FEntete->ModifierSurModele(N, Modele);
  EXPECT_EQ(Entetes().Lire(N).Ident, Ident);
  EXPECT_EQ(Entetes().Lire(N).Libelle, u"Autre");
  EXPECT_EQ(Entetes().Lire(N).TailleR, 12u);

  FEntete->ModifierLogo(N, TBytes{1, 2, 3});
  EXPECT_EQ(Entetes().Lire(N).Logo.size(), 3u);
  FEntete->SupprimerLogo(N);
  EXPECT_TRUE(Entetes().Lire(N).Logo.empty());
}

TEST_F(EntetesMailsTypes, LEnteteParDefautNeSeSupprimePas) {
  EXPECT_EQ(Message([&] { FEntete->Supprimer(FParDefaut); }), CRefusParDefaut);
  EXPECT_EQ(Message([&] { FEntete->_Supprimer(FParDefaut); }), CRefusParDefaut);
  EXPECT_TRUE(Entetes().ArticleExiste(FParDefaut));
}

// Two establishments on the header are moved to the default one, in one call, before it goes; a
// refusal there keeps the header and the establishments as they were.
TEST_F(EntetesMailsTypes, LesEtablissementsDUneEnteteSupprimeePassentALEnteteParDefaut) {
  auto Etablissements = Creer<TEtablissementsEssai>(&FEnvironnement.FListe, FBase.get());
  Etablissements->Recenser<IServiceEtablissementBase>();
  const Cardinal N = NouvelleEntete(u"Lettres");
  const Cardinal E1 = Etablissement(N, Et_Principal), E2 = Etablissement(N, Et_Secondaire);

  Etablissements->FEchouer = true;
  EXPECT_EQ(Message([&] { FEntete->Supprimer(N); }), u"refus");
  EXPECT_TRUE(Entetes().ArticleExiste(N));
  EXPECT_EQ(FBase->Table<TXiEtablissementBase>()->Lire(E1).NumeroEnteteParDefaut, N);

  Etablissements->FEchouer = false;
  FEntete->Supprimer(N);
  EXPECT_FALSE(Entetes().ArticleExiste(N));
  for (Cardinal E : {E1, E2}) EXPECT_EQ(FBase->Table<TXiEtablissementBase>()->Lire(E).NumeroEnteteParDefaut, FParDefaut);
  EXPECT_EQ(Etablissements->FAppels, 2);
}

// The common interfaces take every client kind and only when no other service holds them; the
// school's keep the base's clients.
TEST_F(EntetesMailsTypes, LesInterfacesCommunesSeRecensentSiLibres) {
  TListeProxiesServicesInvocables& L = FEnvironnement.FListe;
  EXPECT_EQ(L.GetProxy(IServiceEnteteCP::IID)->GetMasqueTypeClient(), -1);
  EXPECT_EQ(L.GetProxy(IServiceMailTypeCP::IID)->GetMasqueTypeClient(), -1);
  EXPECT_EQ(L.GetProxy(IServiceEntete::IID)->GetMasqueTypeClient(), MasqueServicesBaseScolaire());
  const auto Premier = L.GetProxy(IServiceEnteteCP::IID);
  Creer<TServiceEntete>(&L, FBase.get());
  EXPECT_EQ(L.GetProxy(IServiceEnteteCP::IID), Premier);
}

}  // namespace
}  // namespace test
}  // namespace qv
