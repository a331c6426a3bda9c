/*
 * Ties each parameter object to its base: a change announced through the persistence interface is
 * first backed up, then recorded as a modification command. AvantModification walks the open
 * transaction levels and hands this object to each level's TInfosRollbackParametresBase, which
 * stores what Ecrire produces. Rollback finds the objects again by name in the dictionary and
 * feeds the same bytes to Lire. Ecrire and Lire must therefore stay symmetrical in every subclass,
 * since they serve the backups as well as the stored form.
 */
#include "store/NetParametresBase.h"

#include <algorithm>
#include <exception>
#include <set>
#include <span>

#include "core/serial/BinaryFormatter.h"
#include "core/base/Collation.h"
#include "store/ExceptionsNet.h"
#include "store/I_GestionNetModifParametreBase.h"
#include "store/NetBaseTrans.h"
#include "store/NetSessionDeTravail.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// TNetParametresBase

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametres, const String& ANom)
    : TObjetInterfacable(false), FNom(ANom), FNetBase(ANetBase), FParametres(AParametres) {
  if (LienPersistance()) FParametres->SetPersistance(this);
}

TNetParametresBase::~TNetParametresBase() {
  // Cleared only if it still points here. When the dictionary replaces an object of the same name,
  // the new one may already have attached itself to the same parameters, and that link must
  // survive the old one's destruction.
  if (LienPersistance() && FParametres->GetPersistance().get() == static_cast<IPersistanceParametresBase*>(this))
    FParametres->SetPersistance(nullptr);
}

bool TNetParametresBase::LienPersistance() const {
  // The destructor asks this too, so a base given at construction must still exist when this
  // object is destroyed.
  return FParametres && !(FNetBase && FNetBase->AEtat(EB_SansServices));
}

void TNetParametresBase::AvantModification() {
  if (!FNetBase) return;
  TRef<IBaseTrans> Gestionnaire = Supports<IBaseTrans>(static_cast<IInterface*>(FNetBase));
  if (!Gestionnaire) return;
  // A level of the stored base gets its backups' participant at its first change of a parameter
  // object; a manager of its own adds it when it opens the level.
  auto* Base = dynamic_cast<TNetBaseTrans*>(FNetBase);
  // Goes on to the parents because each level can be rolled back by itself and needs its own
  // backup, even when an inner level already has one.
  for (TRef<ITransactionBase> Niveau = Gestionnaire->GetTransactionCourante(); Niveau; Niveau = Niveau->GetParent()) {
    auto* Infos =
        dynamic_cast<TInfosRollbackParametresBase*>(Niveau->GetInfosSupplementaires(cNomInfosRollbackParametresBase));
    if (!Infos && Base) {
      Base->AjouterParticipants(Niveau.get());
      // Looked up again, since the participant may just have been added; a level that still has
      // none is passed over.
      Infos =
          dynamic_cast<TInfosRollbackParametresBase*>(Niveau->GetInfosSupplementaires(cNomInfosRollbackParametresBase));
    }
    if (Infos) Infos->AddBackupSiNecessaire(this);
  }
}

void TNetParametresBase::EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                                                 Integer AIndiceMax, bool AForce) {
  if (!FNetBase) return;
  TRef<IGestionNetModifParametreBase> Gestion =
      Supports<IGestionNetModifParametreBase>(static_cast<IInterface*>(FNetBase));
  if (!Gestion) return;
  // AIndiceMax is the last index, inclusive, and is cut to the array: of five parameters, 2 passes
  // three, 9 passes all five and -1 passes none.
  const size_t Nombre = AIndiceMax < 0 ? 0 : std::min(static_cast<size_t>(AIndiceMax) + 1, AParametres.size());
  Gestion->CreerCommandeModification(FNom, AOperation, std::span<const TRef<ICustomParametre>>(AParametres.begin(), Nombre),
                                     AForce);
}

bool TNetParametresBase::ModificationHorsService() {
  if (!FNetBase) return true;
  if (FNetBase->EcritureDirecteEtDiffusionActives()) return false;
  // Only a loaded base opens its session here; whatever the session answers, the result stays
  // true.
  if (FNetBase->AEtat(EB_Chargee))
    if (TRef<ISessionDeTravail> Session = Supports<ISessionDeTravail>(static_cast<IInterface*>(FNetBase)))
      Session->Ouvrir();
  return true;
}

bool TNetParametresBase::EstBaseAuxiliaire() {
  // The cast gives null for a missing base as well as for one of another class, and both answer
  // false.
  const auto* Base = dynamic_cast<const TNetBaseTrans*>(FNetBase);
  return Base && Base->EstAuxiliaire();
}

String TNetParametresBase::GetNomBase() { return FNetBase ? FNetBase->GetNomFichier() : String(); }

bool TNetParametresBase::EstChargee() { return FNetBase && FNetBase->EstChargee(); }

void TNetParametresBase::Lire(IFormatter* AFormatter) {
  String Nom;
  AFormatter->LireChaine(Nom);
  // The name is the first thing read, so a shifted stream is caught before a subclass fills its
  // fields with wrong bytes.
  if (!TextesEgaux(Nom, FNom, STX_SansCasse)) throw EExceptionLectureFichier(Texte(SNomParametresBaseIncorrect));
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) { AFormatter->EcrireChaine(FNom); }

void TNetParametresBase::EcrireCanari(IFormatter* AFormatter) { AFormatter->EcrireCardinal(cCanariParametresBase); }

void TNetParametresBase::VerifierCanari(IFormatter* AFormatter) {
  Cardinal Lu = 0;
  // A negative result means the read failed; it is treated like a wrong value.
  if (AFormatter->LireCardinal(Lu) < 0 || Lu != cCanariParametresBase)
    throw EExceptionLectureFichier(Texte(SCanaryParametresNonVerifie));
}

// ---------------------------------------------------------------------------------------------
// TDictionnaireNetParametresBase

void TDictionnaireNetParametresBase::AjouterNetParametresBase(std::unique_ptr<TNetParametresBase> ANetParametres) {
  if (!ANetParametres) return;
  const String Nom = ANetParametres->GetNom();
  FParametres[Nom] = std::move(ANetParametres);
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const String& ANom) const {
  const auto It = FParametres.find(ANom);
  return It == FParametres.end() ? nullptr : It->second.get();
}

// ---------------------------------------------------------------------------------------------
// TInfosRollbackParametresBase

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres)
    : TInfosTransactionSupplementaire(cNomInfosRollbackParametresBase), FDictParametres(ADictParametres) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

bool TInfosRollbackParametresBase::AUneSauvegarde(const String& ANom) const {
  // The association does not exist until the first backup, which counts as having none.
  return FAssociationNomParametreStreamBackup && FAssociationNomParametreStreamBackup->ContientClef(ANom);
}

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase) {
  if (!ANetParametresBase) return;
  if (!FAssociationNomParametreStreamBackup)
    FAssociationNomParametreStreamBackup = CreerPossede<TAssociationStringObject>(true, false);
  // The first backup wins: if a value goes from A to B to C within one level, the backup keeps A,
  // the state to return to.
  if (FAssociationNomParametreStreamBackup->ContientClef(ANetParametresBase->GetNom())) return;
  // A block whose writing stores a computed value through its object's setters (the base's
  // identity card, its last change) comes back here while it is written: that write is the
  // backup already being made.
  static thread_local std::set<const TNetParametresBase*> EnEcriture;
  // The insertion fails when this thread is already writing this very block, which ends the
  // recursion; other blocks are still backed up meanwhile.
  if (!EnEcriture.insert(ANetParametresBase).second) return;
  // Removes the mark even when Ecrire raises. A mark left behind would make this thread skip every
  // later backup of the block.
  struct TFin {
    const TNetParametresBase* Bloc;
    ~TFin() { EnEcriture.erase(Bloc); }
  } Fin{ANetParametresBase};
  // A raising formatter: a backup that is not complete must not pass for one.
  auto Sauvegarde = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  // Written completely before it is stored below: if this raises, the association has no entry for
  // the name and a later change tries again.
  ANetParametresBase->Ecrire(Sauvegarde.get());
  FAssociationNomParametreStreamBackup->SetValeur(ANetParametresBase->GetNom(),
                                                  static_cast<IInterface*>(static_cast<IFormatter*>(Sauvegarde.release())));
}

void TInfosRollbackParametresBase::Rollback() {
  if (!FAssociationNomParametreStreamBackup || !FDictParametres) return;
  std::exception_ptr PremierEchec;
  String Nom;
  IInterface* Valeur = nullptr;
  for (bool Encore = FAssociationNomParametreStreamBackup->Premier(Nom, Valeur); Encore;
       Encore = FAssociationNomParametreStreamBackup->Suivant(Nom, Valeur)) {
    TNetParametresBase* NetParametres = FDictParametres->GetParametre(Nom);
    auto* Sauvegarde = dynamic_cast<TBinaryFormatter*>(Valeur);
    if (!NetParametres || !Sauvegarde) continue;
    try {
      // Writing left the position at the end of the stream, so it goes back to the start before
      // Lire.
      Sauvegarde->GetFlux()->SetPosition(0);
      NetParametres->Lire(Sauvegarde);
    } catch (...) {
      // Keeps the first error and goes on, so that one unreadable backup does not leave the
      // following objects in their changed state.
      if (!PremierEchec) PremierEchec = std::current_exception();
    }
  }
  if (PremierEchec) std::rethrow_exception(PremierEchec);
}

}  // namespace qv
