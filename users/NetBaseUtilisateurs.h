// The stored users base: a single-file base ("Vlt2011.profils" in the server's data folder) holding the
// five stored tables of the users base, in this order: "DozeZod", "ProfilServeur",
// "Utilisateur", "GroupeUtilisateurs", "AffectationUtilisateur". Its version is the users-base
// version, 3.0.1.1 "VELTRAC" unless DefinirVersion says otherwise; a file of a later version
// (first three numbers) is refused with "Lecture de base ultérieure impossible". Files below
// 3.0.1 keep users and groups in their older layouts (no DozeZod account), read only; once
// read, the base is written in its current layouts.
//
// The base holds the product's interventions (users/I_InterventionsBaseUtilisateurs.h), which
// the stored tables call while reading and which receive the version of the file read once the
// whole base is read.
#pragma once

#include "store/NetBaseMonoFichier.h"
#include "store/NetFichierParametres.h"
#include "users/I_InterventionsBaseUtilisateurs.h"
#include "users/NetXiBaseUtilisateurs.h"

namespace qv {

class TBaseXiUtilisateurs;

// The file of the users base: a parameter file of extension ".profils" without parameters.
class TNetFichierParametresUtilisateurs : public TNetFichierParametres {
  QV_CLASSE(TNetFichierParametresUtilisateurs)
 public:
  TNetFichierParametresUtilisateurs(TNetBase* ABase, const TClasseFormatterBinaire& AClasse)
      : TNetFichierParametres(ABase, AClasse, u".profils") {}
  // The class of the users base's parameter file (TNetBase::TClasseFichierParametres).
  static std::unique_ptr<TNetFichierParametres> Fabriquer(TNetBase* ABase, const TClasseFormatterBinaire& AClasse);
};

class TNetBaseUtilisateurs : public TNetBaseMonoFichier {
  QV_CLASSE(TNetBaseUtilisateurs)
 public:
  TNetBaseUtilisateurs(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                       TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
                       const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats, TBaseXiUtilisateurs* ABaseXi);

  // The users-base version: 3.0.1.ADernier named ANomApplication.
  void DefinirVersion(const String& ANomApplication, Byte ADernier);
  TypeVersion GetVersionProgramme() override { return FVersionBaseUtilisateurs; }

  // The profiles' state block (users/NetXiBaseUtilisateurs.h), written after the file's image
  // in the users-base stream and read back; reading raises on a block that does not match.
  void EcrireEtatProfils(IFormatter* AFormatter);
  void LireEtatProfils(IFormatter* AFormatter);

  void SetInterventions(const TRef<IInterventionsBaseUtilisateurs>& AInterventions) { FInterventions = AInterventions; }
  IInterventionsBaseUtilisateurs* GetInterventions() const { return FInterventions.get(); }
  // True for the copy of a client (not the server's own base).
  bool GetCoteClient() const { return FCoteClient; }
  void SetCoteClient(bool ACoteClient) { FCoteClient = ACoteClient; }

  TBaseXiUtilisateurs* GetBaseXiUtilisateurs() const;
  // A stored table by its data name (nil when none).
  TNetXiBaseUtilisateurs* NetTable(const String& ANom);

  // The five stored tables, through their instanciators, in the order of the file.
  void InstancierNetDonnees() override;
  // The base's version is below 3.0.1 (users and groups in their older layouts).
  bool AvantVersion_3_0_1() { return VersionInferieure(GetVersion(), CreerVersion({3, 0, 1})); }
  // A later file is refused; any other file of this base's formats is accepted.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override;
  // The interventions receive the version of the file read.
  void ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur) override;
  // A users base is read whole or not at all: the errors of the read (a record that does not
  // convert, a reference to an article that is not there) raise EExceptionLectureFichier
  // carrying them, so that no broken record is served.
  void LireFichiers(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, TRef<IErreur>& AErreur) override;

 protected:
  std::unique_ptr<TNetBase> NouvelleInstance(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                                             TMulticastEventsManager* AGestionnaireEvenements,
                                             const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats,
                                             TBaseXi* ABaseXi) override;

 private:
  TNetXiBaseUtilisateurs& NetProfils();

  TypeVersion FVersionBaseUtilisateurs;
  TRef<IInterventionsBaseUtilisateurs> FInterventions;
  bool FCoteClient = false;
};

// The instanciators of the five stored tables: each registers its table's stored table in the
// base, in the layout of the base's version (users and groups below 3.0.1 in their older ones).
struct TInstanciateurDozeZod {
  static void Instancier(TNetBaseUtilisateurs& ABase);
};
struct TInstanciateurProfilServeur {
  static void Instancier(TNetBaseUtilisateurs& ABase);
};
struct TInstanciateurUtilisateur {
  static void Instancier(TNetBaseUtilisateurs& ABase);
};
struct TInstanciateurGroupeUtilisateurs {
  static void Instancier(TNetBaseUtilisateurs& ABase);
};
struct TInstanciateurAffectationUtilisateur {
  static void Instancier(TNetBaseUtilisateurs& ABase);
};

}  // namespace qv
