/*
 * Keeps the school base's copies of groups and users in step with the users base, and carries out
 * the single changes to a copy. A synchronisation first reads the whole source into memory, then
 * in one transaction pairs originals with copies by number, else by name, else by creating a copy,
 * and detaches the copies left over. The group pass has to come before the user pass, because a
 * user's copy stores the number of his group's copy. Deletions first clear what refers to the
 * copy, through the services found in the list. After a load the installed check runs the user
 * pass alone, then the base's corrections.
 */
#include "school/services/people/ServiceCopieUtilisateur.h"

#include <set>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/people/ServicePrecisionDroit.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "tables/BaseXi.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_RESOURCESTRING(SBaseUtilisateursIndisponible,
                  u"Base des utilisateurs indisponible : les copies des utilisateurs ne sont pas synchronisées")

QV_DEFINIR_CLASSE(TServiceCopieGroupeUtilisateur, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCopieUtilisateur, TServicesBaseTransactionnel)


namespace {

// What the synchronisations read of the users base, read whole before anything changes: its
// groups and its users in number order, each user with his group in the server profile in use.
struct TOriginal {
  // Number in the users base. Copies store it as NumeroOriginal; it is not the number of a copy,
  // and the two must not be mixed.
  Cardinal Numero;
  String Nom;
  Cardinal Groupe;  // users only: 0 when he has none in the profile
};
// Filled completely before use and then held const: the synchronisations keep pointers to its
// elements, which would dangle if the vectors grew.
struct TOriginaux {
  std::vector<TOriginal> Groupes, Utilisateurs;
};

// AFaire receives the contents by reference from the walked article, so a caller that wants to
// change a record takes a copy and writes that back through the table.
template <class TTable, class TFaire>
void Parcourir(const TTable& ATable, TFaire&& AFaire) {
  TypeParcoursXi LParcours;
  ATable.InitialiserParcours(LParcours);
  while (ATable.Suivant(LParcours)) AFaire(LParcours.FNumero, TTable::ArticleParcours(LParcours)->FContenu);
}

// Raises, nothing read, when the users base or one of its tables is not there.
TOriginaux LireOriginaux() {
  const TXiGroupeUtilisateurs* Groupes = GetTableGroupesUtilisateurs();
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  const TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
  const TXiProfilServeur* Profils = GetTableProfilsServeur();
  // The four tables are tested together, before the profile or a record is read, so a partly
  // available base is refused whole instead of being taken for an empty one, which would detach
  // the copies.
  if (!Groupes || !Utilisateurs || !Affectations || !Profils) throw Exception(Texte(SBaseUtilisateursIndisponible));
  // Read once, so the users are all resolved against the same profile.
  const Cardinal Profil = Profils->GetNumeroProfilCourant();
  TOriginaux R;
  Parcourir(*Groupes, [&](Cardinal N, const TypeGroupeUtilisateurs& G) { R.Groupes.push_back({N, G.Nom, 0}); });
  Parcourir(*Utilisateurs, [&](Cardinal N, const TypeUtilisateur& U) {
    // This is the group's number in the users base; the user synchronisation turns it into the
    // number of a group copy later.
    R.Utilisateurs.push_back({N, U.NomUtilisateur, Affectations->NumeroGroupeDeUtilisateur(N, Profil)});
  });
  return R;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Group copies

TServiceCopieGroupeUtilisateur::TServiceCopieGroupeUtilisateur(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCopieGroupeUtilisateur>(ABase)) {
  Recenser<IServiceCopieGroupeUtilisateur>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCopieGroupeUtilisateur, AListeProxies, ABase);
}

void TServiceCopieGroupeUtilisateur::ModifierNom(Cardinal ANumeroCopieGroupeUtilisateur, const String& ANom) {
  // The new name lasts on a copy still attached to a group only until the next synchronisation,
  // which puts the group's own name back.
  ModifierArticleVerifie(FTable, ANumeroCopieGroupeUtilisateur, [&](TypeCopieGroupeUtilisateur& C) { C.Nom = ANom; });
}

void TServiceCopieGroupeUtilisateur::Supprimer(Cardinal ANumeroCopieGroupeUtilisateur) {
  VerifierArticleSupprimable(FTable, ANumeroCopieGroupeUtilisateur);
  // The order matters: user copies and precisions that name the group copy are dealt with while it
  // still exists, and the copy goes last. One transaction keeps a failure half way from leaving
  // users detached from a group that is still there.
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    const TRef<IServiceCopieUtilisateur> Utilisateurs = ServiceRecense<IServiceCopieUtilisateur>(S);
    for (const Cardinal U : TableDeBase<TXiCopieUtilisateur>(BaseXi())->ListeDeCopieGroupe(ANumeroCopieGroupeUtilisateur))
      Utilisateurs->AffecterCopieGroupeParDefautANumero(U);
    ServiceRecense<IServicePrecisionDroit>(S)->SupprimerTableau(
        TableDeBase<TXiPrecisionDroit>(BaseXi())->GetListePrecisionsPour(GPDP_GroupeUtilisateur,
                                                                        ANumeroCopieGroupeUtilisateur),
        OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroCopieGroupeUtilisateur);
  });
}

void TServiceCopieGroupeUtilisateur::Synchroniser(Boolean AEtCopieUtilisateur) {
  // Read before the transaction opens, so an unavailable users base raises before a copy is
  // touched.
  const TOriginaux Originaux = LireOriginaux();
  DansTransaction(this, [&] {
    // Numbers of the copies already paired in this run. It stops two groups from sharing a copy
    // and tells the last walk which copies to leave attached.
    std::set<Cardinal> Gardees;
    std::vector<const TOriginal*> SansCopie;
    // Pairing by number must finish before names are tried. Say copy 5 follows group 7 as "A",
    // group 7 is now "B" and a new group 3 is "A": group 3 waits in SansCopie, group 7 keeps copy
    // 5 and renames it "B", then group 3 finds no "A" left and gets a new copy. In a single pass
    // group 3 would have taken copy 5.
    for (const TOriginal& G : Originaux.Groupes) {
      const Cardinal C = FTable->NumeroDeNumeroOriginal(G.Numero);
      if (C == 0) {
        SansCopie.push_back(&G);
        continue;
      }
      // Recorded before the name test, since an unchanged copy leaves the loop there and would
      // otherwise be detached at the end.
      Gardees.insert(C);
      TypeCopieGroupeUtilisateur R = FTable->Lire(C);
      if (R.Nom == G.Nom) continue;
      R.Nom = G.Nom;
      FTable->Modifier(C, R);
    }
    for (const TOriginal* G : SansCopie) {
      const Cardinal C = FTable->NumeroDeNom(G->Nom);
      // The insertion both tests and claims the copy. When two groups bear the same name, the
      // second finds the copy claimed and falls through to a creation; 0 is ruled out first so
      // that it never enters the set.
      if (C != 0 && Gardees.insert(C).second) {
        TypeCopieGroupeUtilisateur R = FTable->Lire(C);
        if (R.Nom == G->Nom && R.NumeroOriginal == G->Numero) continue;
        R.Nom = G->Nom;
        R.NumeroOriginal = G->Numero;
        FTable->Modifier(C, R);
        continue;
      }
      TypeCopieGroupeUtilisateur R;
      FTable->InitialiserContenu(R);
      R.Nom = G->Nom;
      R.NumeroOriginal = G->Numero;
      // The new copy joins the set, or the walk below would clear the original number just
      // written.
      Gardees.insert(FTable->Creer(R));
    }
    // The copies of groups gone from the users base stay, detached.
    Parcourir(*FTable, [&](Cardinal N, const TypeCopieGroupeUtilisateur& C) {
      if (C.NumeroOriginal == 0 || Gardees.count(N)) return;
      TypeCopieGroupeUtilisateur R = C;
      R.NumeroOriginal = 0;
      FTable->Modifier(N, R);
    });
    // Runs after the group copies are settled, so users find their groups' new copies, and inside
    // this transaction, so a failure there undoes the group changes too. It reads the users base
    // again for itself.
    if (AEtCopieUtilisateur) ServiceRecense<IServiceCopieUtilisateur>(ListeProxies())->Synchroniser();
  });
}

// ---------------------------------------------------------------------------------------------
// User copies

TServiceCopieUtilisateur::TServiceCopieUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCopieUtilisateur>(ABase)) {
  // Group deletion and group synchronisation reach this service through the list, so it has to be
  // registered there under its interface.
  Recenser<IServiceCopieUtilisateur>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCopieUtilisateur, AListeProxies, ABase);
}

void TServiceCopieUtilisateur::ModifierNom(Cardinal ANumeroCopieUtilisateur, const String& ANom) {
  ModifierArticleVerifie(FTable, ANumeroCopieUtilisateur, [&](TypeCopieUtilisateur& C) { C.Nom = ANom; });
}

void TServiceCopieUtilisateur::AffecterCopieGroupeParDefautANumero(Cardinal ANumeroCopieUtilisateur) {
  // 0 means no group copy. On a copy still attached to a user, the next synchronisation sets the
  // group from the users base again.
  ModifierArticleVerifie(FTable, ANumeroCopieUtilisateur, [](TypeCopieUtilisateur& C) { C.NumeroCopieGroupe = 0; });
}

void TServiceCopieUtilisateur::TransfererA(Cardinal ANumeroCopieUtilisateur, Cardinal ARemplacant) {
  // Both copies are checked before the transaction: precisions must not be handed to a replacement
  // that does not exist.
  TXi_::VerifierArticle(FTable, ANumeroCopieUtilisateur, false);
  TXi_::VerifierArticle(FTable, ARemplacant, false);
  DansTransaction(this, [&] {
    const TCardinalDynArray Precisions =
        TableDeBase<TXiPrecisionDroit>(BaseXi())->GetListePrecisionsPour(GPDP_Utilisateur, ANumeroCopieUtilisateur);
    ServiceRecense<IServicePrecisionDroit>(ListeProxies())
        ->ModifierTableauPour(Precisions, TypePrecisionDroitPour{GPDP_Utilisateur, ARemplacant}, OOT_AnnulerSiErreur);
  });
}

void TServiceCopieUtilisateur::Supprimer(Cardinal ANumeroCopieUtilisateur) {
  VerifierArticleSupprimable(FTable, ANumeroCopieUtilisateur);
  DansTransaction(this, [&] {
    // The precisions go first, while the copy they name is still there.
    ServiceRecense<IServicePrecisionDroit>(ListeProxies())
        ->SupprimerTableau(
            TableDeBase<TXiPrecisionDroit>(BaseXi())->GetListePrecisionsPour(GPDP_Utilisateur, ANumeroCopieUtilisateur),
            OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroCopieUtilisateur);
  });
}

void TServiceCopieUtilisateur::Synchroniser() {
  const TOriginaux Originaux = LireOriginaux();
  const TXiCopieGroupeUtilisateur* Groupes = FTable->CopiesGroupe();
  DansTransaction(this, [&] {
    // Nom, NumeroOriginal and NumeroCopieGroupe of the copy C made those of the user.
    const auto Aligner = [&](Cardinal C, const TOriginal& U, Cardinal ACopieGroupe) {
      TypeCopieUtilisateur R = FTable->Lire(C);
      // The three fields are compared so that a user who merely changed group is still written,
      // while an unchanged one costs no write.
      if (R.Nom == U.Nom && R.NumeroOriginal == U.Numero && R.NumeroCopieGroupe == ACopieGroupe) return;
      R.Nom = U.Nom;
      R.NumeroOriginal = U.Numero;
      R.NumeroCopieGroupe = ACopieGroupe;
      FTable->Modifier(C, R);
    };
    // From a group number of the users base to that of its copy: group 4 copied as number 9 gives
    // 9. A user without a group, or whose group has no copy yet, gets 0.
    const auto CopieGroupe = [&](const TOriginal& U) { return U.Groupe ? Groupes->NumeroDeNumeroOriginal(U.Groupe) : 0; };
    std::set<Cardinal> Gardees;
    std::vector<const TOriginal*> SansCopie;
    // Same two passes as for groups: owners by number claim their copies before names are
    // compared.
    for (const TOriginal& U : Originaux.Utilisateurs) {
      const Cardinal C = FTable->NumeroDeNumeroOriginal(U.Numero);
      if (C == 0) {
        SansCopie.push_back(&U);
        continue;
      }
      Gardees.insert(C);
      Aligner(C, U, CopieGroupe(U));
    }
    for (const TOriginal* U : SansCopie) {
      const Cardinal C = FTable->NumeroDeNom(U->Nom);
      if (C != 0 && Gardees.insert(C).second) {
        Aligner(C, *U, CopieGroupe(*U));
        continue;
      }
      TypeCopieUtilisateur R;
      FTable->InitialiserContenu(R);
      R.Nom = U->Nom;
      R.NumeroOriginal = U->Numero;
      R.NumeroCopieGroupe = CopieGroupe(*U);
      Gardees.insert(FTable->Creer(R));
    }
    // The copies of users gone from the users base stay, detached.
    Parcourir(*FTable, [&](Cardinal N, const TypeCopieUtilisateur& C) {
      // Copies already detached are not skipped here, unlike in the group walk, because their
      // group copy may have been deleted since and still has to be cleared.
      if (Gardees.count(N)) return;
      TypeCopieUtilisateur R = C;
      R.NumeroOriginal = 0;
      // A detached copy keeps its group copy as long as that exists; only a reference to a missing
      // one becomes 0.
      if (R.NumeroCopieGroupe != 0 && !Groupes->ArticleExiste(R.NumeroCopieGroupe)) R.NumeroCopieGroupe = 0;
      if (R.NumeroOriginal != C.NumeroOriginal || R.NumeroCopieGroupe != C.NumeroCopieGroupe) FTable->Modifier(N, R);
    });
  });
}

void SynchroniserCopiesUtilisateurs(const TListeProxiesServicesInvocables* AListe) {
  if (!AListe) return;
  if (const TRef<IServiceCopieUtilisateur> Service = ServiceDeListe<IServiceCopieUtilisateur>(AListe))
    Service->Synchroniser();
}

void InstallerSynchronisationCopiesApresChargement() {
  TNetBaseClientServeurVLT::DefinirControleApresChargement(
      [](const TypeVersion& AVersion, TNetBase& ABase, IProgression*) {
        // A process without a users base (the administration command) has nothing to follow.
        if (GetGestionBaseUtilisateurs())
          AppelGarde([&] { SynchroniserCopiesUtilisateurs(ABase.GetListeProxies()); },
                     u"Synchronisation des copies des utilisateurs");
        // Placed after the guarded call, so the corrections work on the synchronised copies and
        // still run when the synchronisation failed.
        CorrigerApresChargement(AVersion, ABase);
      });
}

QV_SERVICE_LOCAL(TServiceCopieGroupeUtilisateur)
QV_SERVICE_LOCAL(TServiceCopieUtilisateur)

}  // namespace qv
