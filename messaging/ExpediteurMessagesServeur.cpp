#include "messaging/ExpediteurMessagesServeur.h"

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/base/Format.h"
#include "core/base/TravailArrierePlan.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/Erreur.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/GestionnaireSMS.h"

namespace qv {

namespace {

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
  // The pool first: its running exchanges are stopped and their results dropped.
  FTravaux.reset();
  *FVivant = false;
}

bool TExpediteurMessagesServeur::Admettre(const TSurIssueEnvoi& ASurIssue, const String& ANomJournal) {
  if (FEnCours.load() < CEnvoisEnAttenteMax) {
    ++FEnCours;
    return true;
  }
  ++FEnCours;
  TIssueEnvoi Issue;
  Issue.CodeStatut = CStatutSMSInvalide;
  Issue.Message = Texte(SEnvoisEnAttenteTrop);
  Refuser(Issue, ANomJournal + u" : " + Issue.Message, ASurIssue);
  return false;
}

void TExpediteurMessagesServeur::Refuser(const TIssueEnvoi& AIssue, const String& ATexteJournal,
                                         const TSurIssueEnvoi& ASurIssue) {
  Application().Poster([this, Vivant = std::weak_ptr<bool>(FVivant), AIssue, ATexteJournal, ASurIssue] {
    const auto V = Vivant.lock();
    if (V && *V) Conclure(AIssue, ATexteJournal, ASurIssue);
  });
}

void TExpediteurMessagesServeur::Conclure(const TIssueEnvoi& AIssue, const String& ATexteJournal,
                                          const TSurIssueEnvoi& ASurIssue) {
  JournaliserEnvoi(AIssue.Envoye, ATexteJournal);
  --FEnCours;
  if (!ASurIssue) return;
  try {
    ASurIssue(AIssue);
  } catch (...) {
    JournaliserExceptionIgnoree(u"Envoi de messages");
  }
}

void TExpediteurMessagesServeur::EnvoyerCourriel(TDemandeCourriel ADemande, TSurIssueEnvoi ASurIssue) {
  const String Adresse = ADemande.Adresse;
  if (!Admettre(ASurIssue, Texte(SCourrielNonEnvoyeA, {Adresse, String()}))) return;
  const auto Echec = [&](const String& AMessage) {
    TIssueEnvoi Issue;
    Issue.Message = AMessage;
    Refuser(Issue, Texte(SCourrielNonEnvoyeA, {Adresse, AMessage}), ASurIssue);
  };
  if (Trim(Adresse).empty()) {
    Echec(Texte(SAucuneAdresseCourriel));
    return;
  }
  if (ADemande.PieceJointe.size() > static_cast<size_t>(CTaillePieceJointeMax)) {
    Echec(Texte(SPieceJointeTropGrande, {CTaillePieceJointeMax}));
    return;
  }
  try {
    TEnvoiCourriersHtml Envoi(FNomGeneriqueProduit, FNomProduitEtVersion);
    TCourrierHtml* Courrier = Envoi.AjouterCourrierHtml();
    Courrier->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(String(), ADemande.NomDestinataire, Adresse),
                                  TCourrierHtml::TypeDestinataire::Direct);
    Courrier->Titre = ADemande.Objet;
    Courrier->SetContenuHtml(PageHtmlCourriel(ADemande.Objet, ADemande.Corps));
    if (!ADemande.NomPieceJointe.empty()) {
      TMemoryStream Flux;
      Flux.Write(ADemande.PieceJointe.data(), static_cast<Integer>(ADemande.PieceJointe.size()));
      Courrier->AjouterPieceJointe(&Flux, ADemande.NomPieceJointe);
    }
    // The mail is written here; the batch may go before the result comes.
    Envoi.LancerEnvoiTout(*FTravaux, nullptr,
                          [this, Vivant = std::weak_ptr<bool>(FVivant), Adresse, ASurIssue](TRef<IResultat> AResultat) {
                            const auto V = Vivant.lock();
                            if (!V || !*V) return;
                            TIssueEnvoi Issue;
                            Issue.Envoye = AResultat && !AResultat->EstErreur();
                            Issue.Message = AResultat ? AResultat->GetMessage() : String();
                            Conclure(Issue,
                                     Issue.Envoye ? Texte(SCourrielEnvoyeA, {Adresse})
                                                  : Texte(SCourrielNonEnvoyeA, {Adresse, Issue.Message}),
                                     ASurIssue);
                          });
  } catch (...) {
    // Incomplete settings, a mail that cannot be written: nothing left for the pool.
    Echec(MessageExceptionEnvoi(std::current_exception()));
  }
}

void TExpediteurMessagesServeur::EnvoyerSMS(TDemandeSMS ADemande, TSurIssueEnvoi ASurIssue) {
  const String ID = ADemande.ID;
  if (!Admettre(ASurIssue, Texte(SSMSNonEnvoye, {ID, String()}))) return;
  TypeEnteteSMS Entete;
  Entete.Produit = FNomGeneriqueProduit;
  Entete.LibelleSMSType = ADemande.LibelleSMSType;
  TypeSMS SMS;
  SMS.ID = ID;
  SMS.Telephone = ADemande.Telephone;
  SMS.MessageSMS = ADemande.Texte;
  SMS.GenreRessourceInt = ADemande.GenreDestinataire;
  SMS.LibelleSMSType = ADemande.LibelleSMSType;
  const auto Conclusion = [this, Vivant = std::weak_ptr<bool>(FVivant), ID, ASurIssue](const TIssueEnvoi& AIssue) {
    const auto V = Vivant.lock();
    if (!V || !*V) return;
    Conclure(AIssue, AIssue.Envoye ? Texte(SSMSEnvoye, {ID}) : Texte(SSMSNonEnvoye, {ID, AIssue.Message}), ASurIssue);
  };
  FTravaux->Lancer<TIssueEnvoi>(
      [Entete, SMS](const TAvancementTravail&) {
        TypeTabSMS Tab{SMS};
        TypeRetourSMS Retour;
        const bool Ok = GestionnaireSMS()->EnvoyerSMS(Entete, 1, Tab, Retour);
        TIssueEnvoi Issue;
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
