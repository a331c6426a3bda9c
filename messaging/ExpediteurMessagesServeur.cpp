/*
 * Takes mail and SMS requests, runs each as a job of a two-worker pool and hands its issue back to
 * the asker. EnvoyerCourriel and EnvoyerSMS both register the request through Admettre, which
 * gives it a number in FAttente, check it, then launch the exchange. A success, a failure, a
 * refusal or an interruption ends in Conclure, which looks the number up, removes it, journals the
 * issue and calls the handler. FAttente has no lock, so it must be touched on the loop only;
 * FEnCours mirrors its size for other threads. Callbacks that may outlive the sender hold FVivant
 * weakly and test it before using this.
 */
#include "messaging/ExpediteurMessagesServeur.h"

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/base/Format.h"
#include "core/base/TravailArrierePlan.h"
#include "core/config/JournalEvenements.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/serial/Erreur.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/GestionnaireSMS.h"

namespace qv {

namespace {

// Rethrows the captured exception to reach its text, since an exception_ptr cannot be read
// directly. An exception of neither known type gives "?".
String MessageExceptionEnvoi(std::exception_ptr AEchec) {
  try {
    std::rethrow_exception(AEchec);
  } catch (const Exception& E) {
    return E.Message();
  } catch (const std::exception& E) {
    return S(E.what());
  } catch (...) {
  }
  return u"?";
}

// The plain text as the body of an HTML page: "&", "<", ">" escaped, each line break a "<br>".
String PageHtmlCourriel(const String& ATitre, const String& ACorps) {
  // A carriage return is dropped and the line feed alone makes the break, so a Windows line end
  // gives one "<br>", not two: "a\r\nb<c" becomes "a<br>\r\nb&lt;c".
  String Corps;
  for (const char16_t C : ACorps) {
    switch (C) {
      case u'&': Corps += u"&amp;"; break;
      case u'<': Corps += u"&lt;"; break;
      case u'>': Corps += u"&gt;"; break;
      case u'\n': Corps += u"<br>\r\n"; break;
      case u'\r': break;
      default: Corps += C;
    }
  }
  return TCourrierHtml::DebutHTML(ATitre) + Corps + u"\r\n" + TCourrierHtml::FinHTML();
}

void JournaliserEnvoi(bool AEnvoye, const String& ATexte) {
  AjouterEvenementSiPublie(u"Divers", Texte(AEnvoye ? SPrioriteInformations : SPrioriteAnomalie), ATexte, {}, 1);
}

}  // namespace

TExpediteurMessagesServeur::TExpediteurMessagesServeur(const String& ANomGeneriqueProduit,
                                                       const String& ANomProduitEtVersion)
    : FNomGeneriqueProduit(ANomGeneriqueProduit),
      FNomProduitEtVersion(ANomProduitEtVersion),
      FVivant(std::make_shared<bool>(true)),
      FTravaux(std::make_unique<TTravailArrierePlan>(2)) {}

TExpediteurMessagesServeur::~TExpediteurMessagesServeur() {
  // The mails' sessions interrupted, then the pool freed: what it still runs or has not handed
  // back is dropped, and every sending not concluded is concluded here as not sent.
  for (auto& [N, E] : FAttente)
    if (E.Envoi) E.Envoi->Interrompre();
  // Freed before the remaining entries are concluded, so that no job still runs while the loop
  // below empties FAttente.
  FTravaux.reset();
  *FVivant = false;
  // One issue serves all the entries left. Conclure erases the entry it is given, so taking
  // begin() again each time ends the loop.
  TIssueEnvoi Issue;
  Issue.CodeStatut = CStatutSMSInvalide;
  Issue.Message = Texte(SEnvoiInterrompuArret);
  while (!FAttente.empty()) Conclure(FAttente.begin()->first, Issue);
}

// Even a sending over the limit is entered in FAttente, because Refuser and Conclure find its
// handler and journal text there. With 64 already waiting, the next one is entered, its refusal
// posted and 0 returned. FDernier is incremented before use, so the first number is 1 and 0 can
// mean a refusal.
Cardinal TExpediteurMessagesServeur::Admettre(TSurIssueEnvoi ASurIssue, TTexteJournal ATexteJournal) {
  const Cardinal N = ++FDernier;
  // Counted before the insertion below: the new sending is not part of the number it is compared
  // with.
  const bool Trop = static_cast<Integer>(FAttente.size()) >= CEnvoisEnAttenteMax;
  FAttente[N] = TEnAttente{std::move(ASurIssue), std::move(ATexteJournal), nullptr};
  FEnCours = static_cast<Integer>(FAttente.size());
  if (!Trop) return N;
  Refuser(N, Texte(SEnvoisEnAttenteTrop));
  return 0;
}

// Posting rather than concluding in place keeps the handler from running inside the caller's own
// call to EnvoyerCourriel or EnvoyerSMS.
void TExpediteurMessagesServeur::Refuser(Cardinal AEnvoi, const String& AMessage) {
  TIssueEnvoi Issue;
  Issue.CodeStatut = CStatutSMSInvalide;
  Issue.Message = AMessage;
  Application().Poster([this, Vivant = std::weak_ptr<bool>(FVivant), AEnvoi, Issue] {
    const auto V = Vivant.lock();
    if (V && *V) Conclure(AEnvoi, Issue);
  });
}

void TExpediteurMessagesServeur::Conclure(Cardinal AEnvoi, const TIssueEnvoi& AIssue) {
  const auto Trouve = FAttente.find(AEnvoi);
  if (Trouve == FAttente.end()) return;
  // The entry is moved out and erased before the handler runs, so a handler that asks for another
  // sending finds this place already free and cannot invalidate what is used here.
  TEnAttente Envoi = std::move(Trouve->second);
  FAttente.erase(Trouve);
  FEnCours = static_cast<Integer>(FAttente.size());
  // Done before the handler is tested, so a sending without a handler is journalled too.
  JournaliserEnvoi(AIssue.Envoye, Envoi.TexteJournal(AIssue));
  if (!Envoi.SurIssue) return;
  // An exception from the asker's handler stops here: it must not reach the loop, nor cut short
  // the destructor's pass over the other entries.
  try {
    Envoi.SurIssue(AIssue);
  } catch (...) {
    JournaliserExceptionIgnoree(u"Envoi de messages");
  }
}

void TExpediteurMessagesServeur::EnvoyerCourriel(TDemandeCourriel ADemande, TSurIssueEnvoi ASurIssue) {
  // The journal line is built when the sending concludes, after this call has returned, so the
  // lambda keeps its own copy of the address.
  const String Adresse = ADemande.Adresse;
  const Cardinal N = Admettre(std::move(ASurIssue), [Adresse](const TIssueEnvoi& AIssue) {
    return AIssue.Envoye ? Texte(SCourrielEnvoyeA, {Adresse}) : Texte(SCourrielNonEnvoyeA, {Adresse, AIssue.Message});
  });
  if (N == 0) return;
  // A refusal already decided by the asker goes through the same path as the checks made here, so
  // it is journalled and handed back like them.
  if (!ADemande.Refus.empty()) {
    Refuser(N, ADemande.Refus);
    return;
  }
  if (Trim(Adresse).empty()) {
    Refuser(N, Texte(SAucuneAdresseCourriel));
    return;
  }
  // The limit itself is allowed: 10485760 bytes pass, 10485761 are refused.
  if (ADemande.PieceJointe.size() > static_cast<size_t>(CTaillePieceJointeMax)) {
    Refuser(N, Texte(SPieceJointeTropGrande, {CTaillePieceJointeMax}));
    return;
  }
  try {
    auto Envoi = std::make_shared<TEnvoiCourriersHtml>(FNomGeneriqueProduit, FNomProduitEtVersion);
    TCourrierHtml* Courrier = Envoi->AjouterCourrierHtml();
    Courrier->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(String(), ADemande.NomDestinataire, Adresse),
                                  TCourrierHtml::TypeDestinataire::Direct);
    Courrier->Titre = ADemande.Objet;
    Courrier->SetContenuHtml(PageHtmlCourriel(ADemande.Objet, ADemande.Corps));
    // The name decides, not the content: a named empty attachment is added, bytes without a name
    // are left out.
    if (!ADemande.NomPieceJointe.empty()) {
      TMemoryStream Flux;
      Flux.Write(ADemande.PieceJointe.data(), static_cast<Integer>(ADemande.PieceJointe.size()));
      Courrier->AjouterPieceJointe(&Flux, ADemande.NomPieceJointe);
    }
    // The mail is written here, the exchange is the pool's.
    Envoi->LancerEnvoiTout(*FTravaux, nullptr, [this, Vivant = std::weak_ptr<bool>(FVivant), N](TRef<IResultat> AResultat) {
      const auto V = Vivant.lock();
      if (!V || !*V) return;
      TIssueEnvoi Issue;
      // A missing result counts as not sent, with an empty message.
      Issue.Envoye = AResultat && !AResultat->EstErreur();
      Issue.Message = AResultat ? AResultat->GetMessage() : String();
      Conclure(N, Issue);
    });
    // Gives the destructor the batch to interrupt. The entry is searched again by number, and a
    // sending already concluded is left alone.
    if (const auto E = FAttente.find(N); E != FAttente.end()) E->second.Envoi = std::move(Envoi);
  } catch (...) {
    // Incomplete settings, a mail that cannot be written: nothing left for the pool.
    Refuser(N, MessageExceptionEnvoi(std::current_exception()));
  }
}

void TExpediteurMessagesServeur::EnvoyerSMS(TDemandeSMS ADemande, TSurIssueEnvoi ASurIssue) {
  const String ID = ADemande.ID;
  const Cardinal N = Admettre(std::move(ASurIssue), [ID](const TIssueEnvoi& AIssue) {
    return AIssue.Envoye ? Texte(SSMSEnvoye, {ID}) : Texte(SSMSNonEnvoye, {ID, AIssue.Message});
  });
  if (N == 0) return;
  if (!ADemande.Refus.empty()) {
    Refuser(N, ADemande.Refus);
    return;
  }
  // Everything the job needs is filled in here and captured by copy, so the job uses neither the
  // request nor the sender.
  TypeEnteteSMS Entete;
  Entete.NoClient = ADemande.NoClient;
  Entete.NoEtablissement = ADemande.NoEtablissement;
  Entete.Produit = OptionsCommunProduitsCourantes.SMS.Produit;
  Entete.LibelleSMSType = ADemande.LibelleSMSType;
  TypeSMS SMS;
  SMS.ID = ID;
  SMS.Telephone = ADemande.Telephone;
  SMS.MessageSMS = ADemande.Texte;
  SMS.GenreRessourceInt = ADemande.GenreDestinataire;
  SMS.LibelleSMSType = ADemande.LibelleSMSType;
  // Shared by the normal end and the exception path, so both make the same test that the sender
  // still lives.
  const auto Conclusion = [this, Vivant = std::weak_ptr<bool>(FVivant), N](const TIssueEnvoi& AIssue) {
    const auto V = Vivant.lock();
    if (V && *V) Conclure(N, AIssue);
  };
  FTravaux->Lancer<TIssueEnvoi>(
      [Entete, SMS](const TAvancementTravail&) {
        TypeTabSMS Tab{SMS};
        TypeRetourSMS Retour;
        const bool Ok = GestionnaireSMS()->EnvoyerSMS(Entete, 1, Tab, Retour);
        TIssueEnvoi Issue;
        // EnvoyerSMS can return true for a message it did not send: an entry without identifier,
        // telephone or text is marked CStatutSMSInvalide and skipped. With an empty telephone, Ok
        // is true, yet Envoye is false and Message comes from the entry's Erreur.
        Issue.Envoye = Ok && Tab[0].CodeStatut != CStatutSMSInvalide;
        Issue.CodeStatut = Ok ? Tab[0].CodeStatut : CStatutSMSInvalide;
        Issue.Message = Ok ? Tab[0].Erreur : Retour.TexteErreur;
        return Issue;
      },
      Conclusion,
      [Conclusion](std::exception_ptr AEchec) {
        TIssueEnvoi Issue;
        Issue.CodeStatut = CStatutSMSInvalide;
        Issue.Message = MessageExceptionEnvoi(AEchec);
        Conclusion(Issue);
      });
}

}  // namespace qv
