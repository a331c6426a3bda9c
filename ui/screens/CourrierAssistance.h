// The mail to the maker's support service: the school's identification, the description of the
// problem and, optionally, the base compressed as an attachment, sent with the program's SMTP
// client and HTML mailer.
//
// The recipient is one address: no CR, LF, "<", ">", ",", nor blank (AdresseAssistanceValide);
// the mail is refused otherwise. The support address and the customer reference are settings of
// the current user (LireParametresAssistance), empty until set. The compressed base is written
// into a private temporary folder made for the mail and removed with it.
#pragma once

#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/objets/Version.h"
#include "core/serial/Resultat.h"

namespace qv {

QV_RESOURCESTRING(SConnexionSmtpAssistanceEchouee, u"La connexion avec le serveur SMTP a échoué (%s).")
QV_RESOURCESTRING(SCompleterParametresConnexion, u"Veuillez compléter vos paramètres de connexion.")
QV_RESOURCESTRING(SBaseEnvoyeeNonChiffree,
                  u"La base %s va être envoyée non chiffrée au service d'assistance. Voulez-vous continuer ?")
QV_RESOURCESTRING(SJoindreUtilisateursAssistance,
                  u"Voulez-vous joindre aussi les paramètres des utilisateurs de la base (dossier UTILISATEURS) ?")
QV_RESOURCESTRING(SEnregistrerAvantEnvoi, u"Voulez-vous enregistrer les modifications de la base avant de l'envoyer ?")

// The support settings of the current user's registry ("\Software\Quorvale\Parametres
// Assistance": AdresseAssistance, ReferenceClient); empty texts when absent. A source installed
// in their place (a test's) answers instead.
struct TypeParametresAssistance {
  String AdresseAssistance;
  String ReferenceClient;
};
TypeParametresAssistance LireParametresAssistance();
void EnregistrerParametresAssistance(const TypeParametresAssistance& AParametres);
using TSourceParametresAssistance = std::function<TypeParametresAssistance()>;
TSourceParametresAssistance DefinirSourceParametresAssistance(TSourceParametresAssistance ASource);

// One mailbox address alone: not empty, one "@" with text on both sides, no CR, LF, "<", ">",
// ",", ";", quote nor blank.
bool AdresseAssistanceValide(const String& AAdresse);

class TCourrierAssistance {
 public:
  struct TypeInformationClient {
    String NumeroClient;
  };

  TCourrierAssistance();
  virtual ~TCourrierAssistance();
  TCourrierAssistance(const TCourrierAssistance&) = delete;
  TCourrierAssistance& operator=(const TCourrierAssistance&) = delete;

  virtual String TexteVersionLogiciel() const;
  virtual String TexteVersionBase() const;
  virtual String LibelleProduit() const;
  // Every field cleared, a base attached and a direct line.
  virtual void Init();
  virtual void ActualiserVersionBase() {}

  // Stored without its blanks.
  void SetTelephone(const String& ATexte);
  // Padded with blanks to 12 characters; twelve blanks give an empty text.
  static String FormatageTelephonePourAffichage(const String& ATexte);
  static bool VerificationExistenceBase(const String& ANom);
  // 1 a named base that does not exist; 2 no description, 3 no sender, 4 no phone, 5 no
  // address; 0 all filled.
  Integer VerificationConformiteInfos() const;

  String Sujet() const;
  // The HTML body, the mailer's head and foot around it.
  String CorpsHtml() const;
  // The description's part of the body, before and after its wrapping.
  String DescriptionHtml() const;
  // The text cut so that no line is longer than 998 characters.
  static String Couper998(const String& ATexte);

  // The base named compressed into the working folder (TGestionCourrierAssistanceVT,
  // admin/ArchiveBaseAssistance.h), its users' folder only with FAvecUtilisateurs, the server's
  // current base through its open files when FNomBase is exactly its file; FNomFichierZip then
  // names it. False, FNomFichierZip as it was, when it could not be.
  bool CompresserBase();
  // The mail sent to FEMailContact (refused unless it is one valid address), with the compressed
  // base when there is one; the sending's result.
  TRef<IResultat> EnvoyerMailAssistance();

  TypeInformationClient FInformationClient;
  bool FAvecVersionBase = false;
  TypeVersion FVersionBase, FVersionLogiciel;
  bool FAvecBase = true;
  bool FAvecUtilisateurs = false;  // the base's users' folder packed with it
  String FNomBase;
  String FNomFichierZip;
  std::vector<String> FDescription;
  String FNomEtablissement, FNomExpediteur;
  String FTelephone;
  bool FTelephoneDirect = true;
  String FNomContact;
  String FEMailContact;
  String FRepertoireTemp;  // private, made with the mail and removed with it
  String FExtensionBase, FEmplacementBaseParDefaut, FFiltreRecherche;
};

// The server's mail: its product, the published base and the support settings.
class TCourrierAssistanceVeltrac : public TCourrierAssistance {
 public:
  String TexteVersionLogiciel() const override;
  String TexteVersionBase() const override { return {}; }
  String LibelleProduit() const override { return u"VELTRAC  Serveur"; }
  void Init() override;
};

// The phone number written with a blank after every second character.
String TelephoneEnPaires(const String& ATelephone);

}  // namespace qv
