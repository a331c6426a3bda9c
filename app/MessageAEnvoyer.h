// The messages that wait for a user until his client program asks for them (a failed backup or
// archive for the supervisor, a client program older than the server), the list that holds the
// messages of one recipient, and the results of the checks made before the base is put in
// service.
//
// A list's text form, kept in the application settings file: the list written by the binary
// formatter (the number of messages as a LongInt, then each message as an object: its class
// name and its content), in upper-case hexadecimal, two digits a byte. Reading refuses a text
// longer than CTailleMaxTexteListeMessages, an odd length, a character that is not a digit, a
// count that cannot fit in what remains, and an object that is not a result.
#pragma once

#include "core/base/ResourceString.h"
#include "core/serial/Erreur.h"
#include "core/serial/Resultat.h"

namespace qv {

QV_RESOURCESTRING(SEchecArchivage, u"Echec de l'archivage du %s")
QV_RESOURCESTRING(SEchecSauvegarde, u"Echec de la sauvegarde de %s")
QV_RESOURCESTRING(SMiseAJourClientSurDisqueDistant,
                  u"Le %s installé sur le lecteur réseau (%s) n'est pas à jour par rapport au serveur.\r\n"
                  u"Nous vous conseillons d'installer la mise à jour %s sur ce lecteur réseau.")
QV_RESOURCESTRING(SMiseAJourClientSpecifique,
                  u"Le %s installé sur %s s'est connecté le %s à %s au serveur.\r\n"
                  u"Sa version (%s) était antérieure à celle du serveur (%s), nous vous conseillons de procéder à sa "
                  u"mise à jour.")
QV_RESOURCESTRING(SMiseEnServiceImpossible, u"Mise en service impossible")
QV_RESOURCESTRING(SConseil, u"Conseil")
QV_RESOURCESTRING(SSauvegardeLectureSeule,
                  u"Le répertoire de destination de la sauvegarde automatique n'est pas accessible")
QV_RESOURCESTRING(SArchivageLectureSeule, u"Le répertoire de destination de l'archivage n'est pas accessible")
QV_RESOURCESTRING(SBaseSurLecteurReseau,
                  u"La base en service \"%s\" est enregistrée sur le %s %s.\r\nPour une utilisation optimale de VELTRAC "
                  u"il est conseillé de l'enregistrer sur un disque local du poste abritant le serveur.")
QV_RESOURCESTRING(SLecteurDistant, u"lecteur distant")
QV_RESOURCESTRING(SDisqueAmovible, u"disque amovible")

// A titled result (empty title) with an information text, written after the result's part.
class TMessageAvecInfo : public TResultatAvecTitre {
  QV_CLASSE(TMessageAvecInfo)
 public:
  explicit TMessageAvecInfo(bool ALiberationAutomatique = true, String AInfo = {})
      : TResultatAvecTitre(ALiberationAutomatique), FInfo(std::move(AInfo)) {}
  const String& Info() const { return FInfo; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  String FInfo;
};

class TMessageEchecArchivage : public TMessageAvecInfo {
  QV_CLASSE(TMessageEchecArchivage)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  String GetMessage() override;
};

class TMessageEchecSauvegarde : public TMessageAvecInfo {
  QV_CLASSE(TMessageEchecSauvegarde)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  String GetMessage() override;
};

// A client program older than the server: the application, the client's and the server's
// versions, where the client is installed, when it connected.
class TMessageMiseAJourClient : public TResultat {
  QV_CLASSE(TMessageMiseAJourClient)
 public:
  using TResultat::TResultat;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  String FApplication;
  String FVersionClient;
  String FVersionServeur;
  String FEmplacement;
  TDateTime FDateConnexion = 0;
};

class TMessageMiseAJourClientSurDisqueDistant : public TMessageMiseAJourClient {
  QV_CLASSE(TMessageMiseAJourClientSurDisqueDistant)
 public:
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  String GetMessage() override;
};

// The date written dd/mm/yyyy and the time hh:nn.
class TMessageMiseAJourClientSpecifique : public TMessageMiseAJourClient {
  QV_CLASSE(TMessageMiseAJourClientSpecifique)
 public:
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  String GetMessage() override;
};

// The group of the state checks' results when the first one is an error.
class TErreurVerifierAvantMiseEnService : public TErreur_ {
  QV_CLASSE(TErreurVerifierAvantMiseEnService)
 public:
  using TErreur_::TErreur_;
  String GetMessage() override { return Texte(SMiseEnServiceImpossible); }
};

// The group of the state checks' results when the first one is advice.
class TResultatVerifierAvantMiseEnService : public TResultat {
  QV_CLASSE(TResultatVerifierAvantMiseEnService)
 public:
  using TResultat::TResultat;
  String GetMessage() override { return Texte(SConseil); }
};

class TErrSauvegardeLectureSeule : public TErreur_ {
  QV_CLASSE(TErrSauvegardeLectureSeule)
 public:
  using TErreur_::TErreur_;
  String GetMessage() override { return Texte(SSauvegardeLectureSeule); }
};

class TErrArchivageLectureSeule : public TErreur_ {
  QV_CLASSE(TErrArchivageLectureSeule)
 public:
  using TErreur_::TErreur_;
  String GetMessage() override { return Texte(SArchivageLectureSeule); }
};

// Advice: the served base lies on a network drive (ADistant) or a removable disk. The message
// names the base (no folder, no extension), the kind of drive and its mount point.
class TResultatBaseSurLecteurReseau : public TResultat {
  QV_CLASSE(TResultatBaseSurLecteurReseau)
 public:
  TResultatBaseSurLecteurReseau(const String& ANomFichier, bool ADistant)
      : TResultat(true), FNomFichier(ANomFichier), FDistant(ADistant) {}
  String GetMessage() override;
  // The advice for a base on a drive of that kind (DRIVE_ kinds); nil on any other drive.
  static TRef<IResultat> PourGenreLecteur(const String& ANomFichier, Cardinal AGenreLecteur);

 private:
  String FNomFichier;
  bool FDistant;
};

inline constexpr size_t CTailleMaxTexteListeMessages = 4 * 1024 * 1024;

// The messages of one recipient, in order of addition.
class TListeMessagesParDestinataire {
 public:
  TListeMessagesParDestinataire() = default;

  void Ajouter(TRef<IResultat> AMessage) { FMessages.push_back(std::move(AMessage)); }
  void AjouterListe(const TListeMessagesParDestinataire& AListe) {
    FMessages.insert(FMessages.end(), AListe.FMessages.begin(), AListe.FMessages.end());
  }
  const TTableauResultats& Messages() const { return FMessages; }
  Integer Nombre() const { return static_cast<Integer>(FMessages.size()); }

  // The text form (top of the file). EnTexte raises what the formatter raises; DepuisTexte
  // raises EReadError for a text it refuses, leaving the list as it was.
  String EnTexte() const;
  void DepuisTexte(StringView ATexte);

  // The meta-information of the list's message classes, so that stored messages are created
  // again by name.
  static void DeclarerClasses();

 private:
  TTableauResultats FMessages;
};

}  // namespace qv
