#include "users/NetBaseUtilisateurs.h"

#include "users/BaseXiUtilisateurs.h"
#include "common/TableCP_DozeZod.h"
#include "users/NetTableCP_DozeZod.h"
#include "users/NetTableUTI_AffectationUtilisateur.h"
#include "users/NetTableUTI_GroupeUtilisateurs.h"
#include "users/NetTableUTI_ProfilServeur.h"
#include "users/NetTableUTI_Utilisateur.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetFichierParametresUtilisateurs, TNetFichierParametres)
QV_DEFINIR_CLASSE(TNetBaseUtilisateurs, TNetBaseMonoFichier)

std::unique_ptr<TNetFichierParametres> TNetFichierParametresUtilisateurs::Fabriquer(
    TNetBase* ABase, const TClasseFormatterBinaire& AClasse) {
  return CreerPossede<TNetFichierParametresUtilisateurs>(ABase, AClasse);
}

TNetBaseUtilisateurs::TNetBaseUtilisateurs(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                                           TMulticastEventsManager* AGestionnaireEvenements,
                                           IPersonnalisationNetBase* AInstanciateur,
                                           const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats,
                                           TBaseXiUtilisateurs* ABaseXi)
    : TNetBaseMonoFichier(ANumero, AClasseFichierParametres, AGestionnaireEvenements, AInstanciateur,
                          AClasseFormatter, AEtats, ABaseXi),
      FVersionBaseUtilisateurs(CreerVersion({3, 0, 1, 1}, u"VELTRAC")) {}

void TNetBaseUtilisateurs::DefinirVersion(const String& ANomApplication, Byte ADernier) {
  FVersionBaseUtilisateurs = CreerVersion({3, 0, 1, ADernier}, ANomApplication);
}

TBaseXiUtilisateurs* TNetBaseUtilisateurs::GetBaseXiUtilisateurs() const {
  return static_cast<TBaseXiUtilisateurs*>(GetBaseXi());
}

TNetXiBaseUtilisateurs* TNetBaseUtilisateurs::NetTable(const String& ANom) {
  return dynamic_cast<TNetXiBaseUtilisateurs*>(TrouverNetXi(ANom));
}

TNetXiBaseUtilisateurs& TNetBaseUtilisateurs::NetProfils() {
  TNetXiBaseUtilisateurs* Profils = NetTable(CNomDonneeProfilServeur);
  if (!Profils) throw Exception(Texte(SDecalageEtatProfils));
  return *Profils;
}

void TNetBaseUtilisateurs::EcrireEtatProfils(IFormatter* AFormatter) { NetProfils().EcrireEtat(AFormatter); }

void TNetBaseUtilisateurs::LireEtatProfils(IFormatter* AFormatter) { NetProfils().LireEtat(AFormatter); }

void TNetBaseUtilisateurs::InstancierNetDonnees() {
  TNetBaseMonoFichier::InstancierNetDonnees();
  if (!GetBaseXiUtilisateurs()) return;
  TInstanciateurDozeZod::Instancier(*this);
  TInstanciateurProfilServeur::Instancier(*this);
  TInstanciateurUtilisateur::Instancier(*this);
  TInstanciateurGroupeUtilisateurs::Instancier(*this);
  TInstanciateurAffectationUtilisateur::Instancier(*this);
}

Integer TNetBaseUtilisateurs::VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                                              const TypeVersion& AVersion) {
  const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
  return Verdict == 0 && ACode == 1 ? 1 : Verdict;
}

void TNetBaseUtilisateurs::ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur) {
  TNetBaseMonoFichier::ApresLectureFichiers(AProgression, AErreur);
  if (FInterventions) FInterventions->ApresLectureBase(GetVersionOrigine());
}

void TNetBaseUtilisateurs::LireFichiers(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                                        TRef<IErreur>& AErreur) {
  TNetBaseMonoFichier::LireFichiers(AFournisseur, AProgression, AErreur);
  if (AErreur) throw EExceptionLectureFichier(TRef<IResultat>(AErreur));
}

std::unique_ptr<TNetBase> TNetBaseUtilisateurs::NouvelleInstance(Integer ANumero,
                                                                 TClasseFichierParametres AClasseFichierParametres,
                                                                 TMulticastEventsManager* AGestionnaireEvenements,
                                                                 const TClasseFormatterBinaire& AClasseFormatter,
                                                                 Cardinal AEtats, TBaseXi* ABaseXi) {
  auto Base = CreerPossede<TNetBaseUtilisateurs>(ANumero, AClasseFichierParametres, AGestionnaireEvenements, nullptr,
                                                 AClasseFormatter, AEtats, static_cast<TBaseXiUtilisateurs*>(ABaseXi));
  Base->FVersionBaseUtilisateurs = FVersionBaseUtilisateurs;
  Base->FInterventions = FInterventions;
  Base->FCoteClient = FCoteClient;
  return Base;
}

// ---------------------------------------------------------------------------------------------
// Instanciators of the stored tables

void TInstanciateurDozeZod::Instancier(TNetBaseUtilisateurs& ABase) {
  ABase.InstancierTable<TNetDozeZodUTI>(ABase.GetBaseXiUtilisateurs()->TableDozeZod(), {}, CNomDonneeDozeZod);
}

void TInstanciateurProfilServeur::Instancier(TNetBaseUtilisateurs& ABase) {
  ABase.InstancierTable<TNetProfilServeur>(ABase.GetBaseXiUtilisateurs()->TableProfilsServeur(), {},
                                           CNomDonneeProfilServeur);
}

void TInstanciateurUtilisateur::Instancier(TNetBaseUtilisateurs& ABase) {
  TXiUtilisateur* Table = ABase.GetBaseXiUtilisateurs()->TableUtilisateurs();
  if (ABase.AvantVersion_3_0_1())
    ABase.InstancierTable<TNetUtilisateurAvant_3_0_1>(Table, {}, CNomDonneeUtilisateur);
  else
    ABase.InstancierTable<TNetUtilisateur>(Table, {}, CNomDonneeUtilisateur);
}

void TInstanciateurGroupeUtilisateurs::Instancier(TNetBaseUtilisateurs& ABase) {
  TXiGroupeUtilisateurs* Table = ABase.GetBaseXiUtilisateurs()->TableGroupesUtilisateurs();
  if (ABase.AvantVersion_3_0_1())
    ABase.InstancierTable<TNetGroupeUtilisateursAvant_3_0_1>(Table, {}, CNomDonneeGroupeUtilisateurs);
  else
    ABase.InstancierTable<TNetGroupeUtilisateurs>(Table, {}, CNomDonneeGroupeUtilisateurs);
}

void TInstanciateurAffectationUtilisateur::Instancier(TNetBaseUtilisateurs& ABase) {
  ABase.InstancierTable<TNetAffectationUtilisateur>(ABase.GetBaseXiUtilisateurs()->TableAffectationsUtilisateurs(), {},
                                                    CNomDonneeAffectationUtilisateur);
}

}  // namespace qv
