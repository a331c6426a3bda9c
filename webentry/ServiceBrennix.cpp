/*
 * Dispatches web-entry requests to the handler registered for their kind and turns the outcome
 * into a result, an exception and journal lines. The constructor builds the shared XML readers,
 * then one handler per kind over them, and only then registers the service. TraiterSaisiesNet
 * parses the text, finds the handler through GetSaisie and runs it inside a transaction, while the
 * local Terminer prepares the text that both journal lines start from. When a critical result has
 * to be journalled, the request is parsed a second time by MasquerRequeteSaisieHttp, so the
 * handler's own document is left untouched.
 */
#include "webentry/ServiceBrennix.h"

#include <cmath>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/Journal.h"
#include "core/objets/Instanciateur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/I_TransactionBase.h"
#include "webentry/DictionnaireFlux.h"
#include "webentry/OptionsSaisieHttp.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/SaisieHttpAppreciations.h"
#include "webentry/SaisieHttpAppreciationsBrevet.h"
#include "webentry/SaisieHttpAppreciationsGenerales.h"
#include "webentry/SaisieHttpBulletin.h"
#include "webentry/SaisieHttpAbsences.h"
#include "webentry/SaisieHttpActualites.h"
#include "webentry/SaisieHttpCDTProgression.h"
#include "webentry/SaisieHttpCahierDeTexte.h"
#include "webentry/SaisieHttpCompetences.h"
#include "webentry/SaisieHttpCompetencesLVE.h"
#include "webentry/SaisieHttpEvaluation.h"
#include "webentry/SaisieHttpFicheBrevet.h"
#include "webentry/SaisieHttpDossiersVieScolaire.h"
#include "webentry/SaisieHttpIdentifiant.h"
#include "webentry/SaisieHttpIdentification.h"
#include "webentry/SaisieHttpInfoPerso.h"
#include "webentry/SaisieHttpInfosMedicales.h"
#include "webentry/SaisieHttpInformationsEntreprise.h"
#include "webentry/SaisieHttpMotDePasse.h"
#include "webentry/SaisieHttpMotDePasseEleve.h"
#include "webentry/SaisieHttpNavigation.h"
#include "webentry/SaisieHttpNotes.h"
#include "webentry/SaisieHttpScolaire.h"
#include "webentry/SaisieHttpPunitions.h"
#include "webentry/SaisieHttpSuivisAbsenceRetard.h"
#include "webentry/SaisieHttpOrientations.h"
#include "webentry/SaisieHttpStage.h"
#include "webentry/XmlDonnee.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceBrennix, TServicesBaseTransactionnel)

namespace {
constexpr const char16_t* CJournal = u"SaisieHttp";
}  // namespace

// FXmlDonnee is built in the initialiser list because DeclarerSaisies hands its pointer to every
// handler. Recenser comes last, so the service is listed only once its handlers are in place.
TServiceBrennix::TServiceBrennix(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiVlt* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FNetBase(ANetBase),
      FBaseXiVlt(ABaseXi),
      FXmlDonnee(std::make_unique<TXmlDonnee>(ABaseXi)) {
  InitialiserSaisieHttp();
  DeclarerSaisies();
  Recenser<IServiceBrennix>(CMasqueServiceBrennix);
}

// Defaulted here rather than in the header, where TXmlDonnee is only forward-declared and
// unique_ptr could not delete it. Members go in reverse order of declaration, so the handlers are
// destroyed before the readers they were given.
TServiceBrennix::~TServiceBrennix() = default;

// Every value of TypeHttpSaisieClientLeger gets a handler here. A kind added to the enumeration
// without a line here would be answered with the critical error "Type de saisie non connue !".
void TServiceBrennix::DeclarerSaisies() {
  DeclarerSaisie<TSaisieHttpIdentification>(HttpSaisieClientLeger_Identification);
  // Three separate objects of one class, so state kept in one of them is not seen under the other
  // two kinds.
  for (auto G : {HttpSaisieClientLeger_Navigation, HttpSaisieClientLeger_Presence, HttpSaisieClientLeger_Deconnexion})
    DeclarerSaisie<TSaisieHttpNavigation>(G);
  DeclarerSaisie<TSaisieHttpNotes>(HttpSaisieClientLeger_Notes);
  DeclarerSaisie<TSaisieHttpAppreciationsReleve>(HttpSaisieClientLeger_AppreciationReleve);
  DeclarerSaisie<TSaisieHttpAppreciations>(HttpSaisieClientLeger_Appreciations);
  DeclarerSaisie<TSaisieHttpAppreciationsGenerales>(HttpSaisieClientLeger_AppreciationsGenerales);
  DeclarerSaisie<TSaisieHttpCahierDeTextes>(HttpSaisieClientLeger_CahierDeTextes);
  DeclarerSaisie<TSaisieHttpCDTProgression>(HttpSaisieClientLeger_CDTProgression);
  DeclarerSaisie<TSaisieHttpCompetences>(HttpSaisieClientLeger_Competences);
  DeclarerSaisie<TSaisieHttpCompetencesLVE>(HttpSaisieClientLeger_Competences_LVE);
  DeclarerSaisie<TSaisieHttpAppreciationsBrevet>(HttpSaisieClientLeger_AppreciationsBrevetParDiscipline);
  DeclarerSaisie<TSaisieHttpEvaluation>(HttpSaisieClientLeger_Evaluations);
  DeclarerSaisie<TSaisieHttpScolaire>(HttpSaisieClientLeger_FicheScolaire);
  DeclarerSaisie<TSaisieHttpBulletin>(HttpSaisieClientLeger_Bulletin);
  DeclarerSaisie<TSaisieHttpFicheBrevet>(HttpSaisieClientLeger_FicheBrevet);
  DeclarerSaisie<TSaisieHttpIdentifiant>(HttpSaisieClientLeger_Identifiant);
  DeclarerSaisie<TSaisieHttpMotDePasse>(HttpSaisieClientLeger_MotDePasse);
  DeclarerSaisie<TSaisieHttpMotDePasseEleve>(HttpSaisieClientLeger_MotDePasseEleve);
  DeclarerSaisie<TSaisieHttpAbsences>(HttpSaisieClientLeger_Absences);
  DeclarerSaisie<TSaisieHttpPunitions>(HttpSaisieClientLeger_Punitions);
  DeclarerSaisie<TSaisieHttpSuivisAbsenceRetard>(HttpSaisieClientLeger_SuivisAbsenceRetard);
  DeclarerSaisie<TSaisieHttpDossiersVieScolaire>(HttpSaisieClientLeger_DossiersVieScolaire);
  DeclarerSaisie<TSaisieHttpInfoPerso>(HttpSaisieClientLeger_Informations);
  DeclarerSaisie<TSaisieHttpActualites>(HttpSaisieClientLeger_Actualites);
  DeclarerSaisie<TSaisieHttpInformationsEntreprise>(HttpSaisieClientLeger_Entreprise);
  DeclarerSaisie<TSaisieHttpInfosMedicales>(HttpSaisieClientLeger_InfoMedicales);
  DeclarerSaisie<TSaisieHttpOrientations>(HttpSaisieClientLeger_Orientations);
  DeclarerSaisie<TSaisieHttpStage>(HttpSaisieClientLeger_AppreciationFinDeStage);
}

// The raw pointer is taken before the move, which empties ASaisie. A replaced handler stays in
// FListeSaisies, so a pointer obtained earlier from GetSaisie remains valid for the life of the
// service.
void TServiceBrennix::AjouterSaisie(TypeHttpSaisieClientLeger AGenre, std::unique_ptr<TSaisieHttp> ASaisie) {
  FSaisies[AGenre] = ASaisie.get();
  FListeSaisies.push_back(std::move(ASaisie));
}

// Null for a kind without a handler; find is used so that a lookup does not insert an empty entry.
TSaisieHttp* TServiceBrennix::GetSaisie(TypeHttpSaisieClientLeger AGenre) const {
  const auto I = FSaisies.find(AGenre);
  return I == FSaisies.end() ? nullptr : I->second;
}

// The result stays null when the handler returns without setting one. Genre, NomRequete and Ligne
// are declared outside the try because the catch blocks still need what was read before a failure.
TRef<IResultat> TServiceBrennix::TraiterSaisiesNet(const String& AXMSaisies, TDictionnaireFlux* ADictionnaireFlux) {
  TRef<IResultat> Resultat;
  const TDateTime Debut = Now();
  TypeHttpSaisieClientLeger Genre = HttpSaisieClientLeger_Identification;
  String NomRequete;
  bool LigneEcrite = false;
  String Ligne;
  // The timing line, written once, whatever happens.
  auto Terminer = [&] {
    // Set before any work, so if writing the line itself raises, the call made from the catch
    // block returns at once instead of trying again.
    if (LigneEcrite) return;
    LigneEcrite = true;
    Ligne = u"Genre: " + IntToStr(static_cast<Integer>(Genre)) + u"; NomRequete: " + NomRequete + u";";
    // Ligne already holds its first part here, which the error line needs even for navigation.
    if (Genre == HttpSaisieClientLeger_Navigation) return;
    if (ADictionnaireFlux) Ligne += u" Taille: " + IntToStr(ADictionnaireFlux->Taille()) + u";";
    // TDateTime counts days and a day has 86400000 ms: a difference of 0.000005 day gives 432 ms,
    // rounded to the nearest.
    Ligne += u" Duree: " + IntToStr(static_cast<Int64>(std::llround((Now() - Debut) * 86400000.0))) + u" ms";
    TCustomJournal::JournaliserParNom(CJournal, Ligne);
  };
  try {
    std::unique_ptr<TXmlUtilitaireDonnee> Document;
    TNoeudXml Racine;
    try {
      Document = std::make_unique<TXmlUtilitaireDonnee>(AXMSaisies, LimitesXmlSaisieCourantes());
    } catch (const EExceptionXML&) {
    }
    // A failed parse leaves Document null, so malformed text and a document without a root end in
    // the same error. The test on Document must stay first, as GetRacine is called through it.
    TSaisieHttp::VerifierXml(Document && Document->GetRacine(Racine));
    // Read before the kind, so that a request refused for its kind is still journalled with its
    // root name.
    NomRequete = Racine.Nom();
    if (!FXmlDonnee->FUtilitaire->GetGenreEnum(Genre, Racine, u"Saisie"))
      Construire<TErreurCritiqueSaisieHttp>(String(u"Type de saisie non renseigné !"))->Lever();
    TSaisieHttp* Saisie = GetSaisie(Genre);
    if (!Saisie) Construire<TErreurCritiqueSaisieHttp>(String(u"Type de saisie non connue !"))->Lever();
    // Presence shares the navigation handler's class but is not in this list, so its handler
    // receives false.
    const bool SansMembre = Genre == HttpSaisieClientLeger_Identification || Genre == HttpSaisieClientLeger_Navigation ||
                            Genre == HttpSaisieClientLeger_Deconnexion;
    // The handler fills Resultat by reference. Its exceptions must leave the lambda, since that is
    // how the transaction learns it has to be cancelled.
    DansTransaction(this, [&] { Saisie->LancerSaisie(Racine, ADictionnaireFlux, SansMembre, Resultat); });
    Terminer();
  } catch (const EResultatSaisieHttp& E) {
    // Must run before the error line is composed, because that line begins with Ligne.
    Terminer();
    TRef<IResultat> Porte = const_cast<EResultatSaisieHttp&>(E).GetResultat();
    TRef<IResultatSaisieHttp> Saisie = Supports<IResultatSaisieHttp>(Porte);
    // A result that does not support IResultatSaisieHttp gives a null Saisie and is returned as an
    // ordinary answer.
    if (Saisie && Saisie->EstErreurCritique()) {
      TCustomJournal::JournaliserParNom(CJournal, Ligne + u" > [Erreur] " + E.ClasseObjet().NomClasse() + u"; " +
                                                      Porte->GetMessage() + u";\r\n" +
                                                      MasquerRequeteSaisieHttp(AXMSaisies) + u"\r\n");
      // A bare throw passes on the original exception object with its real class.
      throw;
    }
    return Porte;
  } catch (...) {
    Terminer();
    throw;
  }
  return Resultat;
}

// Works on its own parse of the text and overwrites values in place, keeping element names and
// structure readable in the journal. An empty request gives an empty string, not "***".
String MasquerRequeteSaisieHttp(const String& AXMSaisies) {
  if (AXMSaisies.empty()) return {};
  try {
    TXmlUtilitaireDonnee Document(AXMSaisies, LimitesXmlSaisieCourantes());
    TNoeudXml Racine;
    if (!Document.GetRacine(Racine)) return u"***";
    // An explicit stack replaces recursion, so deep nesting does not use up the call stack. The
    // visiting order is irrelevant because each node is changed where it stands.
    std::vector<TNoeudXml> Pile{Racine};
    while (!Pile.empty()) {
      // Copied before pop_back, which would leave a reference to the top entry dangling.
      TNoeudXml N = Pile.back();
      Pile.pop_back();
      if (N.EstElement()) {
        // The attributes as nodes: a prefixed one is reached too, not a namesake without prefix.
        for (TNoeudXml A : N.SelectionnerNoeuds(u"@*"))
          if (const String Nom = A.Nom(); Nom != u"N" && Nom != u"G" && Nom != u"E") A.DefinirValeur(u"***");
        for (const String& Prefixe : N.EspacesDeNomsDeclares()) N.DefinirEspaceDeNoms(Prefixe, u"***");
        for (TNoeudXml E = N.PremierEnfant(); !E.EstNul(); E = E.Suivant()) Pile.push_back(E);
      } else if (N.EstTexte() || N.EstCommentaire()) {
        N.DefinirValeur(u"***");
      }
    }
    return Utf8VersString(Racine.VersOctets());
  } catch (const std::exception&) {
    // A failure at any step discards the whole text, so a half-masked request is not returned.
    return u"***";
  }
}

// Called by the service's constructor, so these classes are registered before the first request is
// handled.
void InitialiserSaisieHttp() {
  InitialiserResultatsSaisieHttp();
  DeclarerMetaInfoClasse<TDictionnaireFlux>();
}

}  // namespace qv
