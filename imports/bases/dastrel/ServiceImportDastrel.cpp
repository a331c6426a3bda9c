/*
 * Lets a teacher's merge through to the served base and decides whether its changes stay. Importer
 * identifies the caller, then FusionnerDansTransaction runs the driver between the start and the
 * end of a transaction and reads the verdict from its result tree. The caller's number travels
 * into the driver as an ownership check, because the owner is known only once the sent base has
 * been read.
 */
#include "imports/bases/dastrel/ServiceImportDastrel.h"

#include "core/ordres/OrdreInvocationService.h"
#include "imports/bases/dastrel/VltImportDastrel.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ControleDroitsAppels.h"
#include "services/ResultatsServices.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "tables/I_TransactionBase.h"
#include "users/GestionUtilisateurConnecte.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceImportDastrel, TServiceInvocable)

namespace {

TRef<IResultat> DroitsInsuffisants() {
  return TRef<IResultat>(Construire<TErreur>(true, Texte(SResultatDroitsInsuffisants)));
}

}  // namespace

TServiceImportDastrel::TServiceImportDastrel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                             TBaseXiVlt* ABaseXi)
    : TServiceInvocable(AListeProxies), FNetBase(ANetBase), FBaseXi(ABaseXi) {
  Recenser<IServiceImportDastrel>(CMasqueClientImportDastrel);
}

TRef<IResultat> ProfesseurAppelant(TBaseXiVlt& AServie, Cardinal& ANumeroProfesseur) {
  ANumeroProfesseur = 0;
  IConnexionAppelante* Connexion = GetConnexionAppelante();
  if (!Connexion) return {};
  const TypeIdentiteConnexion Identite = Connexion->GetIdentiteConnectee();
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  // Two separate refusals: a login that is not a teacher's, and a teacher's login opened for
  // consultation.
  if (Identite.Genre != TGenreIdentiteConnexion::Professeur || (Connecte && Connecte->Statut() == AutoriseConsult))
    return DroitsInsuffisants();
  TXiProfesseur* Profs = AServie.ChercherTable<TXiProfesseur>();
  // A null ident is not looked up; it gives number 0 and so the refusal below.
  ANumeroProfesseur = Profs && Identite.IdentEtendu != 0 ? Profs->NumeroDeIdent(Identite.IdentEtendu) : 0;
  return ANumeroProfesseur == 0 ? DroitsInsuffisants() : TRef<IResultat>();
}

// A nil result does not by itself mean success: when AFusion throws, the result is still nil and
// only AReussi, false, tells the failure.
TRef<IResultat> FusionnerDansTransaction(TBaseXiVlt& AServie, Cardinal AAppelant,
                                         const std::function<void(TImportDastrel& ADriver)>& AFusion, Boolean& AReussi,
                                         TVltInfosFusionClient*& AInfosFusionClient) {
  AReussi = false;
  AInfosFusionClient = nullptr;
  TRef<IResultat> LResultat;
  TRef<ITransactionBase> LTransaction;
  try {
    LTransaction = AServie.DebuterTransaction(cModeTransactionNormal);
    TImportDastrel LImport;
    // Number 0 sets no check. With a caller, an owner that was not found arrives as 0 and is
    // refused too.
    if (AAppelant != 0)
      LImport.SetControleProprietaire([AAppelant](Cardinal AProprietaire) {
        return AProprietaire != 0 && AProprietaire == AAppelant ? TRef<IResultat>() : DroitsInsuffisants();
      });
    AFusion(LImport);
    LResultat = LImport.Resultat();
    const bool LReussi = EstResultatSansErreur(LResultat.get());
    if (LReussi)
      LTransaction->Valider();
    else
      LTransaction->Annuler();
    // Let go once ended, so an exception from the lines below does not make the handler cancel a
    // finished transaction.
    LTransaction = nullptr;
    AReussi = LReussi;
    AInfosFusionClient = Construire<TVltInfosFusionClient>(false, LImport.InfosFusion());
  } catch (...) {
    AReussi = false;
    if (LTransaction) {
      // A cancellation that fails in turn is swallowed, so no exception of the merge reaches the
      // caller.
      try {
        LTransaction->Annuler();
      } catch (...) {
      }
    }
  }
  return LResultat;
}

TRef<IResultat> TServiceImportDastrel::Importer(TFluxSerialisable* AStreamBaseDastrel, Boolean& AReussi,
                                                TVltInfosFusionClient*& AInfosFusionClient) {
  AReussi = false;
  AInfosFusionClient = nullptr;
  if (!FBaseXi) return DroitsInsuffisants();
  Cardinal LAppelant = 0;
  // The caller is checked before the stream, so someone without the rights gets the same refusal
  // with or without a stream.
  if (TRef<IResultat> LRefus = ProfesseurAppelant(*FBaseXi, LAppelant)) return LRefus;
  if (!AStreamBaseDastrel)
    return TRef<IResultat>(Construire<TErreur>(true, Texte(SEchecLectureBaseDastrel, {String(u"flux absent")})));
  return FusionnerDansTransaction(*FBaseXi, LAppelant, [&](TImportDastrel& D) { D.Importer(*AStreamBaseDastrel); },
                                  AReussi, AInfosFusionClient);
}

}  // namespace qv
