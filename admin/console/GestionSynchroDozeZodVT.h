// The online accounts' synchronisation over the server's two bases: the users of the users base
// (kind 0) and the served school base's teachers, students, guardians and staff (kinds 1 to 4),
// each table read in its name order (teachers without the two built-in ones), each person's
// account the record of its base's DozeZod table that its NumeroDozeZod names.
//
// Every change goes through the bases' services, each call one transaction of its base: the
// accounts asked for by IServiceUtilisateur.CreerDozeZodUtilisateur (users base) and
// IServiceDozeZodUtilisateur (school base), the answers by each base's IServiceDozeZod. The
// console asks for the operations on the server's behalf: while one runs, the connected user is
// the supervisor (the users base's services check their caller), and the served base handles it
// as one network request (its commands sent together, its files flushed at the end).
//
// The exchange folder is the folders manager's "DOZEZOD" when registered, otherwise "DozeZod" in
// the server's data folder, read at start.
#pragma once

#include "admin/console/GestionSynchroDozeZod.h"

namespace qv {

class TXiDozeZod;
struct IServiceDozeZod;

QV_RESOURCESTRING(SBaseUtilisateursAbsenteDozeZod, u"La base des utilisateurs n'est pas chargée")

class TGestionSynchroDozeZodVT : public TGestionSynchroDozeZod {
 public:
  // Creation and class entries both on.
  explicit TGestionSynchroDozeZodVT(String ADossierEchange);

  void GenererExportDozeZod(const String& APath) override;
  void AnalyserRapportDozeZod(const String& APath) override;
  void GenererExportComptesDozeZodActifs(const String& APath) override;
  void GenererExportDistributionDozeZod(const String& APath) override;

 protected:
  void GetNomPrenom(const TypeUtilisateur& AUtilisateur, String& ANom, String& APrenom) override;
  void GetInfosDistribution(const TypeUtilisateur& AUtilisateur, String& AEmail, String& AGuid,
                            String& AClasses) override;
  void EnregistrerCompte(const TypeUtilisateur& AUtilisateur, const String& AEmail, const String& AMotDePasse) override;
  void LireUtilisateurRetour(const TNoeudXml& AElement, TypeUtilisateur& AUtilisateur) override;
  void ModifierEmail(const TypeUtilisateur& AUtilisateur, const String& AEmail) override;
  void ModifierMotDePasse(const TypeUtilisateur& AUtilisateur, const String& AMotDePasse) override;
  void ModifierSurSuccesCreation(const TypeUtilisateur& AUtilisateur, const String& AGuid) override;
  void ModifierSurEchecCreation(const TypeUtilisateur& AUtilisateur, const String& AErreur) override;
  void RemplirClasses() override;
  void GetEmail(const TypeUtilisateur& AUtilisateur, String& AEmail) override;
  void GetGuid(const TypeUtilisateur& AUtilisateur, String& AGuid) override;
  TypeEtatDozeZod GetEtat(const TypeUtilisateur& AUtilisateur) override;
  std::vector<Cardinal> NumerosParNom(Cardinal AGenre) override;

  // The day the students' classes are taken for (today by default).
  virtual TDateTime Aujourdhui();

 private:
  // The account table of the person's base; nil for a kind above 4.
  TXiDozeZod* Comptes(Cardinal AGenre) const;
  // The person's NumeroDozeZod; 0 when the person does not exist or the kind is above 4.
  Cardinal NumeroCompte(const TypeUtilisateur& AUtilisateur) const;
  // AChangement given the IServiceDozeZod of the person's base and the account's number, inside
  // one transaction of that base; nothing for a kind above 4.
  void ChangerCompte(const TypeUtilisateur& AUtilisateur, const std::function<void(IServiceDozeZod&, Cardinal)>& AChangement);
  // AOperation run as the server's own request (see above).
  void EnTantQueServeur(const std::function<void()>& AOperation);
};

// Publishes the server's synchronisation under IGestionSynchroDozeZod (its exchange folder from
// the published folders manager); removes it.
void PublierGestionSynchroDozeZod();
void RetirerGestionSynchroDozeZod();

}  // namespace qv
