// A served school base for the application's tests: base number 0 of the list of bases, a
// product school base on a single file in a temporary folder, open exclusively as the server
// opens it; the published users base with its supervisor, a standard user and an
// administrator of the current profile; a network server that knows three connections (7 the
// supervisor, 8 the standard user, 9 the administrator) and records the disconnections.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/services/ServeurEssai.h"
#include "tests/support/store/AideStore.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "services/DefinitionProtocole.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/core/NetBaseVlt.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "store/InstanciateurBase.h"
#include "store/ListeNetBases.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace test {

// Sets up a served school base and the users and connections around it. The fixture's SetUp
// publishes the users base and the network server, then gives the list of bases an instantiator
// that pairs an in-memory base with its stored counterpart. The school base is not opened at that
// point: a test calls CreerBaseServie, which writes the file and reads it back, and then reaches
// the tables through XiServie. The stored base keeps a raw pointer to the in-memory one, so the
// latter must live longer.
class TNetBaseVltEssai : public TNetBaseVlt {
 public:
  explicit TNetBaseVltEssai(TBaseXi* ABase) : TNetBaseVlt(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase) {
    SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // Changes the inherited verdict in one case only: code 1 with verdict 0 gives 1. Code 2 with
  // verdict 0 stays 0, and code 1 with a non-zero verdict keeps that verdict.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// A product school base outside the list (a client's copy, or the served file read again).
struct TBaseVltSeule {
  // FXi is already built by its member initializer when this body runs; it is prepared by
  // ApresVidage before the stored base is attached to it.
  TBaseVltSeule() {
    FXi->ApresVidage();
    FNet.reset(Construire<TNetBaseVltEssai>(FXi.get()));
  }
  // The stored base goes first because it points to the in-memory one. The order of the members
  // gives the same result, and this line keeps it if they are moved.
  ~TBaseVltSeule() { FNet.reset(); }
  TBaseXiVlt& Xi() { return *FXi; }
  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseVltEssai> FNet;
};

// A null error means success; otherwise the step's name is put before the messages, so a failed
// setup tells where it stopped.
inline void VerifierErreur(const TRef<IErreur>& AErreur, const char16_t* AEtape) {
  if (AErreur) throw Exception(String(AEtape) + u" : " + MessagesErreur(AErreur.get()));
}

// Ignores the number asked for and builds base 0 whatever it is. It keeps no reference to what it
// makes: ownership goes to the caller, and nothing is published.
class TInstanciateurServiEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurBase)
 public:
  TInstanciateurServiEssai() : TObjetInterfacable(true) {}
  void Instancier(Integer, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Xi = TBaseXi::Creer<TBaseXiVlt>(0);
    Xi->ApresVidage();
    // The stored base takes the raw pointer before the move below, which leaves Xi null. The move
    // transfers ownership without moving the object, so the pointer stays valid.
    ANetBase.reset(Construire<TNetBaseVltEssai>(Xi.get()));
    ABaseXi = std::move(Xi);
  }
  TNetBase* GetNetBasePubliee() override { return nullptr; }
  void Publier(TNetBase*) override {}
};

class BaseServieTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Adding 0.5 to a date gives noon; the previous clock is kept for TearDown.
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    InitialiserSchoolStore();
    OuvrirBaseUtilisateurs();
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, TRef<IInterface>(static_cast<IServeur*>(FServeur.get())));
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurServiEssai>().get()));
    FNom = FDossier.Fichier("servie.vlt");
  }
  void TearDown() override {
    // Base 0 is released first, while the instantiator, the server and the users base are still in
    // place.
    LibererNetBase(0);
    GetListeBases().SetInstanciateurBase(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    FGestionBase->LibererBases();
    for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    DefinirHorloge(FHorloge);
  }

  // Base 0 created on its file, AChangement applied, written, then opened again exclusively.
  TNetBaseVlt& CreerBaseServie(const std::function<void(TBaseXiVlt&)>& AChangement = nullptr) {
    TNetBase* Base = GetListeBases().GetNetBase(0);
    TRef<IErreur> Erreur;
    Base->Creer(FNom, {}, Erreur);
    VerifierErreur(Erreur, u"Création");
    if (AChangement) AChangement(*static_cast<TBaseXiVlt*>(Base->GetBaseXi()));
    Base->Ecrire(nullptr, nullptr, Erreur);
    VerifierErreur(Erreur, u"Écriture");
    Base->Fermer(false, 0, nullptr, 0);
    Base->Ouvrir(FNom, {GOF_LectureEcritureExclusive}, Erreur);
    VerifierErreur(Erreur, u"Ouverture");
    return *static_cast<TNetBaseVlt*>(Base);
  }
  TBaseXiVlt& XiServie() { return *static_cast<TBaseXiVlt*>(GetBaseXiParNumero(0)); }

  void OuvrirBaseUtilisateurs() {
    FGestionBase = Creer<TGestionBaseUtilisateurs>(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()),
                                                   FDossier.Fichier("Vlt2011.profils"));
    // One object is published under both identifiers, so TearDown has to remove both.
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(FGestionBase.get())));
    FGestionBase->CreerBases();
    if (!FGestionBase->Charger(true)) throw Exception(u"users base");
    TXiUtilisateur& U = *GetTableUtilisateurs();
    FSpr = U.NumeroSuperviseur();
    FStandard = CreerUtilisateur(u"Martin", u"MARTIN");
    FAdmin = CreerUtilisateur(u"Durand", u"DURAND");
    // Durand administers the current profile through an administrators' group.
    TXiGroupeUtilisateurs& G = *GetTableGroupesUtilisateurs();
    TypeGroupeUtilisateurs Groupe;
    G.InitialiserContenu(Groupe);
    Groupe.Nom = u"Administrateurs";
    Groupe.Autorisations = GA_Admin;
    // The group is created before the assignment, which needs its number to tie the user to the
    // current profile.
    const Cardinal NumeroGroupe = G.Creer(Groupe);
    TXiAffectationUtilisateur& A = *GetTableAffectationsUtilisateurs();
    TypeAffectationUtilisateur Affectation;
    A.InitialiserContenu(Affectation);
    Affectation.NumeroProfilServeur = GetTableProfilsServeur()->GetNumeroProfilCourant();
    Affectation.NumeroUtilisateur = FAdmin;
    Affectation.NumeroGroupeUtilisateurs = NumeroGroupe;
    A.Creer(Affectation);
    // Filled last, since Client looks up the ident of each user, who must already exist.
    FServeur->Clients = {Client(7, FSpr), Client(8, FStandard), Client(9, FAdmin)};
  }
  static Cardinal CreerUtilisateur(StringView ANom, StringView ALogin) {
    TXiUtilisateur& U = *GetTableUtilisateurs();
    TypeUtilisateur L;
    U.InitialiserContenu(L);
    L.NomUtilisateur = String(ANom);
    L.LoginUtilisateur.SetValeur(ALogin);
    L.GenreUtilisateur = GU_Standard;
    return U.Creer(L);
  }
  // A connection logged in as that users-base user.
  static TypeClientIP Client(Integer AIdentConnexion, Cardinal ANumeroUtilisateur) {
    TypeClientIP C;
    C.IdentConnexion = AIdentConnexion;
    C.ConnexionPrete = true;
    C.Statut = AutoriseModif;
    C.GenreUtilisateur = 0;
    // A connection carries the user's ident, not the table number received as argument.
    C.IdentUtilisateur = GetTableUtilisateurs()->IdentDeNumero(ANumeroUtilisateur);
    return C;
  }

  THorloge FHorloge;
  String FNom;
  TRef<TGestionBaseUtilisateurs> FGestionBase;
  TRef<TServeurEssai> FServeur = Creer<TServeurEssai>();
  Cardinal FSpr = 0, FStandard = 0, FAdmin = 0;
};

}  // namespace test
}  // namespace qv
