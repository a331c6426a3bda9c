/*
 * Records the life of an account article: creation leaves it in ELE_DemandeCreation, and a later
 * report of success or failure moves it to ELE_Normal or ELE_EchecCreation. Nothing here calls the
 * outside service; the methods only write FComptes. Failures leave by exception through
 * DansTransaction, so the methods that answer a result return nullptr once the change is through.
 */
#include "school/services/communication/ImplServiceCP_DozeZod.h"

#include "common/TableCP_DozeZod.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCPDozeZod, TServicesBaseTransactionnel)

TServiceCPDozeZod::TServiceCPDozeZod(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FComptes(TableDeBase<TXiDozeZod>(ABase)) {
  Recenser<IServiceDozeZod>(-1);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceDozeZod, AListeProxies, ABase);
}

void TServiceCPDozeZod::Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) {
  // Zeroed before the transaction, so that a creation that raises leaves 0 and not a stale number.
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    ANumeroCree = CreerArticleVide(FComptes, [&](TypeDozeZod& D) {
      D.Email = AEmail;
      D.MotDePasse.SetValeurMajuscules(AMotDePasse);
      D.Etat = ELE_DemandeCreation;
    });
  });
}

TRef<IResultat> TServiceCPDozeZod::ModifierSurSuccesCreation(Cardinal ANumeroDozeZod, const String& AGuid) {
  DansTransaction(this, [&] {
    ModifierArticleVerifie(FComptes, ANumeroDozeZod, [&](TypeDozeZod& D) {
      // Guid and Etat change in the same article write, so ELE_Normal is not saved without its
      // GUID.
      D.Guid = AGuid;
      D.Etat = ELE_Normal;
    });
  });
  return nullptr;
}

TRef<IResultat> TServiceCPDozeZod::ModifierSurEchecCreation(Cardinal ANumeroDozeZod, const String& AErreur) {
  DansTransaction(this, [&] {
    ModifierArticleVerifie(FComptes, ANumeroDozeZod, [&](TypeDozeZod& D) {
      D.Details = AErreur;
      D.Etat = ELE_EchecCreation;
    });
  });
  return nullptr;
}

TRef<IResultat> TServiceCPDozeZod::ModifierEmail(Cardinal ANumeroDozeZod, const String& AEmail) {
  DansTransaction(this, [&] { ModifierChampVerifie(FComptes, ANumeroDozeZod, &TypeDozeZod::Email, AEmail); });
  return nullptr;
}

TRef<IResultat> TServiceCPDozeZod::ModifierMotDePasse(Cardinal ANumeroDozeZod, const String& AMotDePasse) {
  DansTransaction(this, [&] {
    // The same upper-casing setter as in Creer: both must store the password in the same form, so
    // they change together.
    ModifierArticleVerifie(FComptes, ANumeroDozeZod,
                           [&](TypeDozeZod& D) { D.MotDePasse.SetValeurMajuscules(AMotDePasse); });
  });
  return nullptr;
}

QV_SERVICE_LOCAL(TServiceCPDozeZod)

}  // namespace qv
