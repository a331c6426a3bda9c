// The online account service's synchronisation through exchange files: the export that asks for
// new accounts (with the students' classes), the analysis of the service's answer, and the
// exports of the active accounts and of the classes.
//
// The files live in the server's private exchange folder: every operation is given a file name
// there (no folder, no "..", nothing hidden), never a path. An export is written whole or not at
// all, readable by the server's user alone (0600); the creation export, which holds the new
// accounts' passwords, is removed once its answer has been analysed (at the next creation export
// at the latest). Passwords are drawn from the cryptographic generator and never journalled.
//
// An answer element applies only to a person it identifies whose account awaits its creation
// (ELE_DemandeCreation); anything else is skipped. A "genre" that is not an integer skips its
// element. Each analysis journals one line of counts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/TableCP_DozeZod.h"
#include "core/base/ResourceString.h"
#include "core/config/Xml.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/Codage.h"

namespace qv {

QV_RESOURCESTRING(SFichierEchangeDozeZodInvalide, u"Nom de fichier d'échange DozeZod invalide : \"%s\"")
QV_RESOURCESTRING(SEcritureExportDozeZodImpossible, u"Ecriture de l'export DozeZod \"%s\" impossible : %s")
QV_RESOURCESTRING(SAnalyseRapportDozeZod,
                  u"Réponse DozeZod \"%s\" analysée : %d appliquée(s), %d ignorée(s), %d genre(s) non entier(s)")

struct IGestionSynchroDozeZod : virtual IInterface {
  static constexpr TGUID IID = GUID("{816A50F8-5201-4A26-8ACF-D31550DF5B89}");
  virtual void GenererExportDozeZod(const String& APath) = 0;
  virtual void AnalyserRapportDozeZod(const String& APath) = 0;
  virtual void GenererExportComptesDozeZodActifs(const String& APath) = 0;
  virtual void GenererExportDistributionDozeZod(const String& APath) = 0;
};

// The published synchronisation, nil when none.
TRef<IGestionSynchroDozeZod> GetGestionSynchroDozeZod();

namespace GestionSynchroDozeZod {
// A person: its kind (0 a users-base user, 1 a teacher, 2 a student, 3 a guardian, 4 a staff
// member) and its record number; number 0: nobody.
struct TypeUtilisateur {
  Cardinal FGenre = 0;
  Cardinal FNumero = 0;
  friend bool operator==(const TypeUtilisateur&, const TypeUtilisateur&) = default;
};
}  // namespace GestionSynchroDozeZod

struct TypeClasseSynchroDistrib {
  String FLibelle;
  Cardinal FIdent = 0;
};

// The day whose class a student's entry gives: today inside the school year (its first and last
// days included), the year's last day otherwise.
TDateTime JourDistributionDozeZod(TDateTime AAujourdhui, TDateTime APremierJour, TDateTime ADernierJour);

// The login of form AForme (0, 1, …) from a name and a first name, as the exchange asks.
String LoginDozeZod(StringView ANom, StringView APrenom, Integer AForme);
// A name or first name reduced for a login: accents to plain letters, no space, any character but
// the apostrophe, "-", ".", "_", digits and ASCII letters made "-", lower case.
String ReduireNomDozeZod(StringView ATexte);
// 8 characters of the upper-case letters without look-alikes and "2345789", drawn again while
// they contain the login (ASCII case ignored); from the source given (the cryptographic generator
// by default).
String MotDePasseDozeZod(StringView ALogin, const detail::TSourceOctetsAleatoires& ASource = nullptr);

// One export document: ExportSynchronisation holding its elements in the order added.
class TGestionExportDozeZod {
 public:
  TGestionExportDozeZod();
  void AddUtilisateurPourCreation(const String& ANom, const String& APrenom, const String& AEmail,
                                  const String& AMotDePasse, const String& ANomAffichage, const String& AClasses,
                                  Cardinal AGenre);
  void AddUtilisateurPourMAJDistribution(const String& AEmail, const String& AGuid, const String& AStrClasses);
  void AddUtilisateurCompteActif(const String& AEmail, const String& AGuid);
  void AddClassePourDistribution(const String& ALibelle, const String& AIdent);
  // Written atomically with mode 0600; raises when it cannot be.
  void GenererFichierExport(const String& APathExport) const;
  const TDocumentXml& Document() const { return FDocumentXmlExport; }

 private:
  TDocumentXml FDocumentXmlExport;
  TNoeudXml FRacineExport;
};

// The operations over the exchange folder; what they read and change of the bases is the
// subclass's (TGestionSynchroDozeZodVT).
class TGestionSynchroDozeZod : public TObjetInterfacable, public virtual IGestionSynchroDozeZod {
  QV_INTERFACES(TObjetInterfacable, IGestionSynchroDozeZod)
 public:
  using TypeUtilisateur = GestionSynchroDozeZod::TypeUtilisateur;

  TGestionSynchroDozeZod(String ADossierEchange, bool AAvecCreation, bool AAvecDistribution);

  void GenererExportDozeZod(const String& APath) override;
  void AnalyserRapportDozeZod(const String& APath) override;
  void GenererExportComptesDozeZodActifs(const String& APath) override;
  void GenererExportDistributionDozeZod(const String& APath) override;

  // The file of that name in the exchange folder (made 0700 when missing); raises for a name
  // that is not a plain file name.
  String CheminEchange(const String& AFichier) const;

 protected:
  virtual void RemplirUtilisateurs();
  virtual void GetNomPrenom(const TypeUtilisateur& AUtilisateur, String& ANom, String& APrenom) = 0;
  virtual void GetInfosDistribution(const TypeUtilisateur& AUtilisateur, String& AEmail, String& AGuid,
                                    String& AClasses) = 0;
  virtual void EnregistrerCompte(const TypeUtilisateur& AUtilisateur, const String& AEmail, const String& AMotDePasse) = 0;
  virtual void LireUtilisateurRetour(const TNoeudXml& AElement, TypeUtilisateur& AUtilisateur) = 0;
  // With GUID: emailModifie, passwordModifie, then the success; otherwise erreur: the failure;
  // otherwise nothing. Each call is one change of the person's account.
  virtual void AppliquerRetour(const TypeUtilisateur& AUtilisateur, const TNoeudXml& AElement);
  virtual void ModifierEmail(const TypeUtilisateur& AUtilisateur, const String& AEmail) = 0;
  virtual void ModifierMotDePasse(const TypeUtilisateur& AUtilisateur, const String& AMotDePasse) = 0;
  virtual void ModifierSurSuccesCreation(const TypeUtilisateur& AUtilisateur, const String& AGuid) = 0;
  virtual void ModifierSurEchecCreation(const TypeUtilisateur& AUtilisateur, const String& AErreur) = 0;
  virtual void RemplirComptesActifs();
  virtual void RemplirClasses() = 0;
  virtual void GetEmail(const TypeUtilisateur& AUtilisateur, String& AEmail) = 0;
  virtual void GetGuid(const TypeUtilisateur& AUtilisateur, String& AGuid) = 0;
  // The state of the person's account (ELE_DemandeCreation without one).
  virtual TypeEtatDozeZod GetEtat(const TypeUtilisateur& AUtilisateur) = 0;
  // The record numbers of a kind of person, in name order (teachers without the built-in ones).
  virtual std::vector<Cardinal> NumerosParNom(Cardinal AGenre) = 0;
  // The settings' domain, read at each try.
  virtual String NomDomaine();
  virtual String TirerMotDePasse(const String& ALogin) { return MotDePasseDozeZod(ALogin); }
  // One line in the event journal.
  virtual void Journaliser(const String& ATexte);

  // The person an answer names among the namesakes found (record numbers in the lookup's
  // order): the only one, else the first whose account has the answer's e-mail (case ignored);
  // nobody otherwise.
  TypeUtilisateur ParmiHomonymes(Cardinal AGenre, const std::vector<Cardinal>& ANumeros, const String& AEmail);

  std::vector<String> FEmailsUtilises;
  std::vector<TypeUtilisateur> FUtilisateursACreer;
  std::vector<TypeUtilisateur> FElevesAMettreAJour;
  std::vector<TypeUtilisateur> FComptesActifs;
  std::vector<TypeClasseSynchroDistrib> FClasses;
  const bool FAvecCreation;
  const bool FAvecDistribution;
  std::unique_ptr<TGestionExportDozeZod> FExport;

 private:
  bool EmailUtilise(const String& AEmail) const;
  // Every person of kinds 0 to 4 in name order, with its account's e-mail (empty without one).
  void PourChaquePersonne(const std::function<void(const TypeUtilisateur&, const String&)>& AFaire);
  void SupprimerDernierExport();

  String FDossierEchange;
  // The creation export whose answer has not been analysed yet.
  String FDernierExport;
};

}  // namespace qv
