#include "messaging/EnvoiCourriersHtml.h"

#include <atomic>
#include <mutex>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/RoutinesTexte.h"
#include "core/base/TravailArrierePlan.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/Erreur.h"
#include "core/systeme/Trace.h"
#include "messaging/ClientSMTP.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatEnvoiCourriersHtml, TResultat)

namespace {

std::mutex& VerrouSource() {
  static std::mutex V;
  return V;
}

TSourceParametresSmtp& SourceParametres() {
  static TSourceParametresSmtp Source;
  return Source;
}

// "yyyymmddhhnnss"
String HorodatageCompact(TDateTime ADate) {
  Word A, M, J, H, N, S, Ms;
  DecodeDateTime(ADate, A, M, J, H, N, S, Ms);
  return Format(u"%0:.4d%1:.2d%2:.2d%3:.2d%4:.2d%5:.2d", {static_cast<int>(A), static_cast<int>(M), static_cast<int>(J),
                                                        static_cast<int>(H), static_cast<int>(N), static_cast<int>(S)});
}

}  // namespace

struct TEnvoiCourriersHtml::TEtatEnvoi {
  std::mutex Verrou;
  TClientSmtp* Client = nullptr;
  Boolean Interrompu = false;
  Boolean Fini = false;

  Boolean EstFini() {
    std::lock_guard<std::mutex> Garde(Verrou);
    return Fini;
  }
};

TSourceParametresSmtp DefinirSourceParametresSmtp(TSourceParametresSmtp ASource) {
  std::lock_guard<std::mutex> Garde(VerrouSource());
  std::swap(SourceParametres(), ASource);
  return ASource;
}

TypeParametresSmtp ObtenirParametresSmtpPourEnvoi() {
  TSourceParametresSmtp Source;
  {
    std::lock_guard<std::mutex> Garde(VerrouSource());
    Source = SourceParametres();
  }
  if (!Source) return TParametresInternet().ObtenirParametresSmtpPourEnvoi();
  return Source();
}

String TResultatEnvoiCourriersHtml::GetMessage() {
  const Integer S = NombreEnvoyes, F = NombreEchecs, T = S + F;
  if (T == 0) return Texte(SAucunCourrierEnvoye);
  String Message;
  if (F == 0) {
    Message = T == 1 ? Texte(SCourrierEnvoye) : Texte(SCourriersEnvoyes, {T});
  } else if (S == 0) {
    Message = T == 1 ? Texte(SCourrierNonEnvoye) : Texte(SAucunCourrierSurNEnvoye, {T});
  } else {
    Message = S == 1 ? Texte(SUnCourrierSurNEnvoye, {T}) : Texte(SCourriersSurNEnvoyes, {S, T});
    Message += CRLFSmtp + (F == 1 ? Texte(SUnCourrierSurNNonEnvoye, {T}) : Texte(SCourriersSurNNonEnvoyes, {F, T}));
  }
  if (F > 0) {
    if (DestinatairesEchecs.Count() == 1) {
      Message += CRLFSmtp + Texte(SDestinataireConcerne, {DestinatairesEchecs.GetElement(0)});
    } else {
      Message += CRLFSmtp + Texte(SDestinatairesConcernes);
      for (const String& D : DestinatairesEchecs.VersTableau()) Message += CRLFSmtp + u"\t" + D;
    }
  }
  return Message;
}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion)
    : FPartieVariable(HorodatageCompact(Now())), FNomMailer(ANomProduitEtVersion) {
  String Generique = ANomGeneriqueProduit;
  for (auto& C : Generique)
    if (C == u' ') C = u'_';
  FSuffixeMessageId = u"." + Generique + u"@" + NomMachineLocale();
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

std::unique_ptr<TCourrierHtml> TEnvoiCourriersHtml::NouveauCourrierHtml(const String& ASeparateur) {
  return std::make_unique<TCourrierHtml>(ASeparateur);
}

void TEnvoiCourriersHtml::DaterCourriersHtml() {
  const String Date = TCourrierHtml::GetDateRfc822();
  for (auto& C : FCourriers) C->DateRfc822 = Date;
}

TCourrierHtml* TEnvoiCourriersHtml::AjouterCourrierHtml() {
  const String N = IntToStr(FCourriers.size());
  auto Courrier = NouveauCourrierHtml(u"NouvelleSection" + FPartieVariable + N);
  Courrier->NomMailer = FNomMailer;
  Courrier->Identifiant = FPartieVariable + N + FSuffixeMessageId;
  FCourriers.push_back(std::move(Courrier));
  return FCourriers.back().get();
}

Boolean TEnvoiCourriersHtml::Preparer(TCustomTraceur* ATraceur, TypeParametresSmtp& AParametres,
                                      std::vector<TMessagePrepare>& AMessages) {
  if (FEnvoi && !FEnvoi->EstFini()) throw Exception(Texte(SReentranceEnvoiCourriers));
  FEnvoi.reset();
  AParametres = ObtenirParametresSmtpPourEnvoi();
  if (FCourriers.empty()) {
    // A server has nobody to show a box to: the information goes to the trace.
    if (ATraceur) ATraceur->TracerChaine(Texte(SAucunCourrierAEnvoyer));
    return false;
  }
  DaterCourriersHtml();
  for (auto& Courrier : FCourriers) {
    if (AParametres.ConserverUneCopie)
      Courrier->AjouterDestinataire(AParametres.AdresseDesCopies, TCourrierHtml::TypeDestinataire::EnCopieCachee);
    TMessagePrepare Message;
    Message.Adresses = Courrier->AdressesDestinataires();
    try {
      Message.Texte = Courrier->EntetesEtContenu(AParametres);
    } catch (const Exception& E) {
      Message.Erreur = E.Message();
    }
    AMessages.push_back(std::move(Message));
  }
  FCourriers.clear();
  return true;
}

TBilanEnvoiCourriers TEnvoiCourriersHtml::Echanger(const TypeParametresSmtp& AParametres,
                                                   const std::vector<TMessagePrepare>& AMessages,
                                                   TCustomTraceur* ATraceur, TEtatEnvoi* AEtat) {
  TBilanEnvoiCourriers Bilan;
  TClientSmtp Client(AParametres, ATraceur);
  // The client is reachable by Interrompre exactly while it lives, whatever ends the exchange.
  struct TPublication {
    TEtatEnvoi* Etat;
    ~TPublication() {
      if (!Etat) return;
      std::lock_guard<std::mutex> Garde(Etat->Verrou);
      Etat->Client = nullptr;
      Etat->Fini = true;
    }
  } Publication{AEtat};
  if (AEtat) {
    std::lock_guard<std::mutex> Garde(AEtat->Verrou);
    AEtat->Client = &Client;
    if (AEtat->Interrompu) Client.Interrompre();
  }
  try {
    Client.DebutSessionSmtp();
    for (const TMessagePrepare& Message : AMessages) {
      if (!Message.Erreur.empty()) {
        Bilan.Echecs.push_back({Message.Erreur, Message.Adresses});
        continue;
      }
      try {
        Client.Envoyer(Message.Texte, Message.Adresses);
        ++Bilan.Envoyes;
      } catch (const Exception& E) {
        Bilan.Echecs.push_back({E.Message(), Message.Adresses});
      }
    }
    Client.FinSessionSmtp();
  } catch (const Exception& E) {
    Bilan.EchecSession = true;
    Bilan.MessageSession = E.Message();
  }
  Bilan.DestinatairesEcartes = Client.DestinatairesEcartes();
  return Bilan;
}

TRef<IResultat> TEnvoiCourriersHtml::ResultatDuBilan(const TBilanEnvoiCourriers& ABilan) {
  for (const String& D : ABilan.DestinatairesEcartes)
    AjouterEvenementSiPublie(u"Sécurité", Texte(SPrioriteAvertissement), Texte(SDestinataireHorsDomaineInterne, {D}), {}, 1);
  TRef<TResultatEnvoiCourriersHtml> Resultat = Creer<TResultatEnvoiCourriersHtml>(true);
  Resultat->NombreEnvoyes = ABilan.Envoyes;
  for (const auto& Echec : ABilan.Echecs) {
    ++Resultat->NombreEchecs;
    Resultat->AjouterResultat(Construire<TErreur>(true, Echec.Message));
    for (const String& A : Echec.Adresses) Resultat->DestinatairesEchecs.Ajouter(A);
  }
  if (!ABilan.EchecSession) return TRef<IResultat>(Resultat.get());
  TRef<IResultat> Erreur(Construire<TErreur>(true, ABilan.MessageSession));
  Erreur->AjouterResultat(Resultat.get());
  return Erreur;
}

TRef<IResultat> TEnvoiCourriersHtml::EnvoyerTout(TCustomTraceur* ATraceur) {
  TypeParametresSmtp Parametres;
  std::vector<TMessagePrepare> Messages;
  if (!Preparer(ATraceur, Parametres, Messages)) return TRef<IResultat>(Creer<TResultatEnvoiCourriersHtml>(true).get());
  FEnvoi = std::make_shared<TEtatEnvoi>();
  TBilanEnvoiCourriers Bilan;
  try {
    Bilan = Echanger(Parametres, Messages, ATraceur, FEnvoi.get());
  } catch (...) {
    FEnvoi.reset();
    throw;
  }
  FEnvoi.reset();
  return ResultatDuBilan(Bilan);
}

void TEnvoiCourriersHtml::LancerEnvoiTout(TTravailArrierePlan& ATravaux, TCustomTraceur* ATraceur,
                                          std::function<void(TRef<IResultat>)> ASurResultat) {
  TypeParametresSmtp Parametres;
  std::vector<TMessagePrepare> Messages;
  if (!Preparer(ATraceur, Parametres, Messages)) {
    if (ASurResultat) ASurResultat(TRef<IResultat>(Creer<TResultatEnvoiCourriersHtml>(true).get()));
    return;
  }
  auto Etat = std::make_shared<TEtatEnvoi>();
  FEnvoi = Etat;
  // The job holds the state and copies of the settings and texts: the batch may be freed before
  // the result comes, and the handlers do not touch it.
  ATravaux.Lancer<TBilanEnvoiCourriers>(
      [Parametres, Messages = std::move(Messages), ATraceur, Etat](const TAvancementTravail&) {
        return Echanger(Parametres, Messages, ATraceur, Etat.get());
      },
      [ASurResultat](TBilanEnvoiCourriers ABilan) {
        if (ASurResultat) ASurResultat(ResultatDuBilan(ABilan));
      },
      [ASurResultat, Etat](std::exception_ptr AEchec) {
        {
          std::lock_guard<std::mutex> Garde(Etat->Verrou);
          Etat->Fini = true;
        }
        String Message = u"?";
        try {
          std::rethrow_exception(AEchec);
        } catch (const Exception& E) {
          Message = E.Message();
        } catch (const std::exception& E) {
          Message = S(E.what());
        }
        if (ASurResultat) ASurResultat(TRef<IResultat>(Construire<TErreur>(true, Message)));
      });
}

void TEnvoiCourriersHtml::Interrompre() {
  if (!FEnvoi) return;
  std::lock_guard<std::mutex> Garde(FEnvoi->Verrou);
  FEnvoi->Interrompu = true;
  if (FEnvoi->Client) FEnvoi->Client->Interrompre();
}

Boolean TEnvoiCourriersHtml::EnvoyerUnEMailIsole(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion,
                                                 const String& ADestinataire, const String& AObjet, const String& ACorps,
                                                 TCustomTraceur* /*ATraceur*/) {
  try {
    TEnvoiCourriersHtml Envoi(ANomGeneriqueProduit, ANomProduitEtVersion);
    String Corps = EchapperXML(ACorps, false);
    String AvecBr;
    for (size_t I = 0; I < Corps.size(); ++I) {
      if (Corps[I] == u'\r' && I + 1 < Corps.size() && Corps[I + 1] == u'\n') {
        AvecBr += u"<br>" + CRLFSmtp;
        ++I;
      } else {
        AvecBr += Corps[I];
      }
    }
    TCourrierHtml* Courrier = Envoi.AjouterCourrierHtml();
    Courrier->AjouterDestinataire(u"<" + ADestinataire + u">", TCourrierHtml::TypeDestinataire::Direct);
    Courrier->Titre = AObjet;
    Courrier->SetContenuHtml(TCourrierHtml::DebutHTML(AObjet) + AvecBr + CRLFSmtp + TCourrierHtml::FinHTML());
    return !Envoi.EnvoyerTout(nullptr)->EstErreur();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace qv
