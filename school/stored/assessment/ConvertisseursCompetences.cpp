/*
 * Carries older competence data into the current tables, in two stages. While records are
 * converted, small translators turn old evaluation codes, pillars and labels into current numbers
 * or identifiers, and MemoriserEvaluation keeps one evaluation per pupil, competence and pillar
 * relation. The TraiterPostLecture methods then work on the loaded tables of FBase: they write the
 * remembered levels, add class relations and copy results to sub-items. Tables are only read here,
 * and changes go through IServicesConversionNet, the initial records and the competence importer.
 * A missing table generally ends a step quietly.
 */
#include "school/stored/assessment/ConvertisseursCompetences.h"

#include <exception>

#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "store/NetXiDor.h"

namespace qv {

namespace {

// One service call of a conversion: a failure journalled and passed over.
template <class F>
void AppelConversion(const char16_t* ALieu, F&& AAppel) {
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    // A missing service is thrown inside the try on purpose: it is journalled like a failed call,
    // and the conversion goes on without the change.
    if (!Services) throw Exception(u"IServicesConversionNet");
    AAppel(*Services);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(ALieu);
  }
}

}  // namespace

// Gives the number of the acquisition level whose origin matches an old evaluation code, or 0 when
// there is no base, no level table or no match for the code. It changes nothing, which is why the
// competence variant can call it directly.
Cardinal TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluation(const TBaseXi* ABase,
                                                                                                   Cardinal ACode) {
  // The position in this array is the old code, so the order must not change: 1 is OCNDA_Acquis, 3
  // is OCNDA_Absent, 7 is OCNDA_PresqueAcquis. Position 0 is a placeholder that the test below
  // rejects.
  static constexpr TypeOrigineCreationNiveauDAcquisition Origines[] = {
      OCNDA_Utilisateur, OCNDA_Acquis, OCNDA_NonAcquis, OCNDA_Absent, OCNDA_NonEvalue,
      OCNDA_DebutAcquisition, OCNDA_EnCoursAcquisition, OCNDA_PresqueAcquis};
  // The top bit of a byte-sized code is dropped before the lookup: 0x85 becomes 5, hence
  // OCNDA_DebutAcquisition. A masked value of 0, or of 8 and above, gives 0.
  const Cardinal Code = ACode & 0x7Fu;
  const auto* Niveaux = ABase ? ABase->ChercherTable<TXiNiveauDAcquisition>() : nullptr;
  if (!Niveaux || Code == 0 || Code >= std::size(Origines)) return 0;
  return Niveaux->GetNumeroNiveauDOrigine(Origines[Code]);
}

QV_RESOURCESTRING(SIndividuInexistantResultat, u"Individu inexistant")

Cardinal ConvertirIndividuResultat(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  // An administrative author gives 0 without touching AErreur, so this case is not reported as a
  // missing individual. The test has to come before the general conversion, which is given the
  // bounds tGI_Personnel and tGI_ProfesseurHistorique.
  if (AGenre == tGI_Administratif) return 0;
  return ConvertirReferenceDeGenre<TypeGenreIndividu>(ATable, AGenre, static_cast<Byte>(tGI_Personnel),
                                                      static_cast<Byte>(tGI_ProfesseurHistorique), AValeur, ALire,
                                                      SIndividuInexistantResultat, AErreur);
}

// Finds the level for an old code and makes sure it is active for the use in AUsage, a bit mask.
// Reading an old evaluation can therefore modify the level's record as a side effect.
Cardinal TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroActifPour(TBaseXi* ABase, Cardinal ACode, Byte AUsage) {
  const Cardinal Numero = NumeroNiveauDAcquisitionDeTypeEvaluation(ABase, ACode);
  const auto* Niveaux = ABase ? ABase->ChercherTable<TXiNiveauDAcquisition>() : nullptr;
  if (Numero == 0 || !Niveaux) return Numero;
  const Byte ActifPour = OctetEnsemble(Niveaux->GetActifPour(Numero));
  // All the requested bits must be present for the write to be skipped. With ActifPour 1 and
  // AUsage 2, 1 & 2 is 0, so 1 | 2 = 3 is written and the existing use is kept; with ActifPour 3
  // nothing is written.
  if ((ActifPour & AUsage) == AUsage) return Numero;
  AppelConversion(u"TConvertisseurTypeEvaluationCompetenceAvantDorvan", [&](IServicesConversionNet& S) {
    S.ModifierActifPourNiveauDAcquisition(ABase, Numero, static_cast<Byte>(ActifPour | AUsage));
  });
  // The number is returned even if the update above failed, since AppelConversion journals the
  // failure: the evaluation keeps its level although the level's uses may not have been extended.
  return Numero;
}

Cardinal TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(
    TBaseXi* ABase, Cardinal AEvaluation) {
  // Bit 1 of the level's uses stands for evaluations; the item variant below asks for bit 2, so a
  // level met through both ends up with 3.
  return NumeroActifPour(ABase, AEvaluation, 1);
}
Cardinal TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
    TBaseXi* ABase, Cardinal AEvaluation) {
  return NumeroActifPour(ABase, AEvaluation, 2);
}
// The level's uses are left as they are.
Cardinal TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
    TBaseXi* ABase, Cardinal AEvaluation) {
  return NumeroNiveauDAcquisitionDeTypeEvaluation(ABase, AEvaluation);
}

// Does nothing for a null base or one without the level table, so callers need not test for
// either.
void InitialiserNiveauxDAcquisition(TBaseXi* ABase) {
  if (ABase && ABase->ChercherTable<TXiNiveauDAcquisition>())
    ABase->InitialiserArticlesInitiaux(&TXiNiveauDAcquisition::Classe(), false);
}

void InitialiserPaliers(TBaseXi* ABase) {
  if (ABase && ABase->ChercherTable<TXiPalier>()) ABase->InitialiserArticlesInitiaux(&TXiPalier::Classe(), false);
}

// ACle is overwritten in both cases: an unknown old pillar leaves a default key and returns false.
// TraduireAncienPilier ignores the result and relies on this reset.
bool TConvertisseurPilier::GetNouvelleCle(Cardinal AAncien, TNouvelleClePilPal& ACle) const {
  const auto I = FCles.find(AAncien);
  ACle = I == FCles.end() ? TNouvelleClePilPal{} : I->second;
  return I != FCles.end();
}

TConvertisseurPilier* ConvertisseurPilierDe(const TNetXiDor& ATable) {
  return ConvertisseurAvantDorvan<TConvertisseurPilier>(ATable.GetConvertisseurs(), CNomConvertisseurPilier);
}

// Splits one old pillar ident into a pillar and a level number by way of the key held by the
// converter. Without a converter, or for an unknown ident, the default key is resolved instead.
// Both references are passed as required and share AErreur, the pillar being resolved first.
void TraduireAncienPilier(TNetXiDor& ATable, Cardinal AAncien, Cardinal& APilier, Cardinal& APalier,
                          TRef<IErreur>& AErreur) {
  TNouvelleClePilPal Cle;
  if (const TConvertisseurPilier* C = ConvertisseurPilierDe(ATable)) C->GetNouvelleCle(AAncien, Cle);
  APilier = ATable.IdentVersNumero<TXiPilierDeCompetence>(Cle.IdentPilier, true, AErreur, u"IdentPilierDeCompetence");
  APalier = ATable.IdentVersNumero<TXiPalier>(Cle.IdentPalier, true, AErreur, u"IdentPalier");
}

// Maps the wording of an old competence to its identifier, for instance "Copier" to "L13". The
// label is looked up as received, with no trimming or normalising, so the doubled spaces and the
// mix of straight and curved apostrophes in the keys are significant and must not be tidied. The
// map is built once, on the first call.
String TConvertisseurLibelleCompetence::GetIdCompetence(const String& ALibelle) {
  static const std::map<String, String> Identifiants = {
      {u"Établir un contact social", u"L1"},
      {u"Dialoguer sur des sujets familiers", u"L2"},
      {u"Demander et donner des informations", u"L3"},
      {u"Réagir à des propositions", u"L4"},
      {u"Comprendre un message oral pour réaliser une tâche", u"L5"},
      {u"Comprendre les points essentiels d’un message oral (conversation)", u"L6"},
      {u"Comprendre les points essentiels d’un message oral (information)", u"L7"},
      {u"Comprendre les points essentiels d’un message oral (récit)", u"L8"},
      {u"Comprendre les points essentiels d’un message oral (exposé)", u"L9"},
      {u"Reproduire un modèle oral ; décrire, raconter, expliquer", u"L10"},
      {u"Présenter un projet et lire à haute voix", u"L11"},
      {u"Comprendre le sens général de documents écrits et savoir repérer des informations dans un texte", u"L12"},
      {u"Copier", u"L13"},
      {u"Écrire sous la dictée", u"L14"},
      {u"Renseigner un questionnaire", u"L15"},
      {u"Écrire un message simple", u"L16"},
      {u"Rendre compte de faits", u"L17"},
      {u"Écrire un court récit", u"L18"},
      {u"Écrire une description", u"L19"},
      {u"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification", u"23"},
      {u"Je sais accéder aux logiciels et aux documents disponibles à partir de mon espace de travail", u"24"},
      {u"Je sais organiser mes espaces de stockage", u"25"},
      {u"Je sais lire les propriétés d'un fichier : nom, format, taille, dates de création et de dernière modification", u"26"},
      {u"Je sais paramétrer l’impression (prévisualisation, quantité, partie de documents…)", u"27"},
      {u"Je sais faire un autre choix que celui proposé par défaut (lieu d’enregistrement, format, imprimante…)", u"28"},
      {u"Je connais les droits et devoirs indiqués dans la charte d’usage des TIC et la procédure d'alerte de mon établissement", u"29"},
      {u"Je protège ma vie privée en ne donnant sur internet des renseignements me concernant qu’avec l’accord de mon responsable légal", u"30"},
      {u"Lorsque j’utilise ou transmets des documents, je vérifie que j’en ai le droit", u"31"},
      {u"Je m'interroge  sur les résultats des traitements informatiques (calcul, représentation graphique, correcteur...)", u"32"},
      {u"J’applique des règles de prudence contre les risques de malveillance (virus, spam...)", u"33"},
      {u"Je sécurise mes données (gestion des mots de passe, fermeture de session, sauvegarde)", u"34"},
      {u"Je mets mes compétences informatiques au service d'une production collective", u"35"},
      {u"Je sais modifier la mise en forme des caractères et des paragraphes, paginer automatiquement", u"36"},
      {u"Je sais utiliser l’outil de recherche et de remplacement dans un document", u"37"},
      {u"Je sais regrouper dans un même document plusieurs éléments (texte, image, tableau, son, graphique, vidéo…)", u"38"},
      {u"Je sais créer, modifier une  feuille de calcul, insérer une formule", u"39"},
      {u"Je sais réaliser un graphique de type donné", u"40"},
      {u"Je sais utiliser un outil de simulation (ou de modélisation) en étant conscient de ses limites", u"41"},
      {u"Je sais traiter un fichier image ou son à l’aide d’un logiciel dédié notamment pour modifier ses propriétés élémentaires", u"42"},
      {u"Je sais rechercher des références de documents à l’aide du logiciel documentaire présent au CDI", u"43"},
      {u"Je sais utiliser les fonctions principales d'un logiciel de navigation sur le web (paramétrage, gestion des favoris, gestion des affichages et de l'impression)", u"44"},
      {u"Je sais utiliser les fonctions principales d'un outil de recherche sur le web (moteur de recherche, annuaire...)", u"45"},
      {u"Je sais relever des éléments me permettant de connaître l’origine de l’information (auteur, date, source…)", u"46"},
      {u"Je sais sélectionner des résultats lors d'une recherche (et donner des arguments permettant de justifier mon choix)", u"47"},
      {u"Lorsque j'envoie ou je publie des informations, je réfléchis aux lecteurs possibles en fonction de l'outil utilisé", u"48"},
      {u"Je sais ouvrir et enregistrer un fichier joint à un message ou à une publication", u"49"},
      {u"Je sais envoyer ou publier un message  avec un fichier joint", u"50"},
      {u"Je sais utiliser un carnet d’adresses ou un annuaire pour choisir un destinataire", u"51"},
      {u"Je sais choisir les services, matériels et logiciels adaptés à mes besoins", u"52"},
      {u"Je sais structurer mon environnement de travail", u"53"},
      {u"Je sais régler les principaux paramètres de fonctionnement d'un périphérique selon mes besoins", u"54"},
      {u"Je sais personnaliser un logiciel selon mes besoins", u"55"},
      {u"Je sais m’affranchir des fonctions automatiques des logiciels (saisie, mémorisation mot de passe, correction orthographique, incrémentation…)", u"56"},
      {u"Je sais utiliser une plate-forme de travail de groupe", u"57"},
      {u"Je connais la charte d'usage des TIC de mon établissement", u"58"},
      {u"Je protège ma vie privée en réfléchissant aux informations personnelles que je communique", u"59"},
      {u"J'utilise les documents ou les logiciels dans le respect des droits d’auteurs et de propriété", u"60"},
      {u"Je valide, à partir de critères définis, les résultats qu'un traitement automatique  me fournit (calcul, représentation graphique, correcteur...)", u"61"},
      {u"Je suis capable de me référer en cas de besoin à la réglementation en vigueur sur les usages numériques", u"62"},
      {u"Je sais que l’on peut connaître mes opérations et accéder à mes données lors de l’utilisation d’un environnement informatique", u"63"},
      {u"Je mets mes compétences informatiques à la disposition des autres", u"64"},
      {u"Je sais créer et modifier un document numérique composite transportable et publiable", u"65"},
      {u"Je sais insérer automatiquement des informations dans un document (notes de bas de page, sommaire…)", u"66"},
      {u"Je sais utiliser des outils permettant de travailler à plusieurs sur un même document (outil de suivi de modifications…)", u"67"},
      {u"Je sais utiliser ou créer des formules pour traiter les données", u"68"},
      {u"Je sais produire une représentation graphique à partir d’un traitement de données numériques", u"69"},
      {u"Dans le cadre de mes activités scolaires, je sais repérer des exemples de modélisation ou simulation et je sais citer au moins un paramètre qui influence le résultat", u"70"},
      {u"Je sais publier un document numérique sur un espace approprié", u"71"},
      {u"Je sais utiliser un modèle de document", u"72"},
      {u"Je sais interroger les bases documentaires à ma disposition", u"73"},
      {u"Je sais utiliser les fonctions avancées des outils de recherche sur internet", u"74"},
      {u"Je sais énoncer des critères de tri d'informations", u"75"},
      {u"Je sais constituer une bibliographie incluant des documents d’origine numérique", u"76"},
      {u"Je sais utiliser des outils de veille documentaire", u"77"},
      {u"Je sais choisir le service de communication selon mes besoins", u"78"},
      {u"Je sais organiser mes espaces d'échange (messagerie, travail de groupe…)", u"79"},
      {u"Je sais adapter le contenu des informations  transmises aux lecteurs potentiels : niveau de langage, forme, contenu, taille, copies", u"80"},
      {u"Je sais paramétrer un logiciel de messagerie pour récupérer mon courrier électronique.", u"81"},
      {u"Je sais gérer des groupes de destinataires", u"82"},
  };
  const auto I = Identifiants.find(ALibelle);
  // An unknown label is an error for the caller to handle, not an empty identifier; the message
  // carries the label so that the entry can be found.
  if (I == Identifiants.end()) throw Exception(u"ID INVALID " + ALibelle);
  return I->second;
}

// Returns 0 for a pupil who has no remembered relation.
Cardinal TCorrespondanceEleveRelationLVE::NumeroRelationLVEDeLEleve(Cardinal AEleve) const {
  const auto I = FRelations.find(AEleve);
  return I == FRelations.end() ? 0 : I->second;
}

// Keeps a single evaluation for each pupil, competence and relation, whatever the number of
// periods evaluated. The first one is stored even with level 0; later ones compete with it on
// their period. The stored pair is period then level, the reverse of the parameter order.
void TConvertisseurEleveCompetenceAvantVlt12::MemoriserEvaluation(Cardinal AEleve, Cardinal ACompetence,
                                                                  Cardinal ANiveau, Cardinal APeriode,
                                                                  Cardinal ARelation) {
  const auto Cle = std::make_tuple(AEleve, ACompetence, ARelation);
  const auto I = FEvaluations.find(Cle);
  if (I == FEvaluations.end()) {
    FEvaluations.emplace(Cle, std::make_pair(APeriode, ANiveau));
    return;
  }
  // A later evaluation without a level must not displace the one already kept.
  if (ANiveau == 0) return;
  const Cardinal Gardee = I->second.first;
  // Period 0 outranks the numbered periods, and among those the higher number wins. If 2 is kept,
  // 3 replaces it and 1 does not; once 0 is kept, only another 0 replaces it. An equal non-zero
  // period leaves the first evaluation in place. The comparison is on period numbers, not on
  // dates.
  if (APeriode == 0 || (Gardee != 0 && Gardee < APeriode)) I->second = {APeriode, ANiveau};
}

// Gives back the remembered level together with a date derived from its period. When nothing was
// remembered it returns false and leaves ANiveau and ADate as they were.
bool TConvertisseurEleveCompetenceAvantVlt12::LireEvaluation(Cardinal AEleve, Cardinal ACompetence, Cardinal ARelation,
                                                             Cardinal& ANiveau, TDateTime& ADate) const {
  const auto I = FEvaluations.find(std::make_tuple(AEleve, ACompetence, ARelation));
  if (I == FEvaluations.end()) return false;
  ANiveau = I->second.second;
  // PeriodeContinue remains the answer for period 0, for a period that no longer exists and for
  // one whose origin lies outside the predefined range below.
  TypePeriodeNotationOfficielle Officielle = PeriodeContinue;
  const auto* Periodes = FBase ? FBase->ChercherTable<TXiPeriodeNotation>() : nullptr;
  if (Periodes && I->second.first != 0 && Periodes->ArticleExiste(I->second.first)) {
    const TypeOrigineCreationPeriodeNotation O = Periodes->Lire(I->second.first).OrigineCreation;
    // The cast turns an offset into an official period: OCPN_Pre_Trimestre1 gives 0, the next
    // origin 1, and so on. Both enumerations must therefore keep the same order over this range.
    if (O >= OCPN_Pre_Trimestre1 && O <= OCPN_Pre_Annuelle)
      Officielle = static_cast<TypePeriodeNotationOfficielle>(O - OCPN_Pre_Trimestre1);
  }
  // The cast gives null for a null FBase or a base of another type. No year parameters are then
  // available and the date falls back to 0.
  const auto* Vlt = dynamic_cast<const TBaseXiVlt*>(FBase);
  const auto* Annee = Vlt ? Vlt->Parametres<TParametresAnnee>() : nullptr;
  ADate = Annee ? Annee->GetDateFinPeriodeNotationOfficielle(Officielle) : 0;
  return true;
}

// Applies the remembered evaluations once the results are loaded. Results with no remembered
// evaluation are skipped; for the others the level is replaced, including by 0 if that is what was
// kept.
void TConvertisseurEleveCompetenceAvantVlt12::TraiterPostLecture() {
  auto* Resultats = FBase ? FBase->ChercherTable<TXiRelationEleveCompetence>() : nullptr;
  if (!Resultats) return;
  for (const Cardinal N : Resultats->ListeNumeros()) {
    if (!Resultats->ArticleExiste(N)) continue;
    const TypeRelationEleveCompetence R = Resultats->Lire(N);
    Cardinal Niveau = 0;
    TDateTime Date = 0;
    if (!LireEvaluation(R.NumeroEleve, R.NumeroCompetence, R.NumeroRelationElevePilier, Niveau, Date)) continue;
    // Both writes for a result share one call: if changing the level throws, the date is not
    // attempted, and the loop goes on with the next result.
    AppelConversion(u"TConvertisseurEleveCompetenceAvantVlt12", [&](IServicesConversionNet& S) {
      S.ModifierNiveauDAcquisitionRelationEleveCompetence(FBase, N, Niveau);
      // A date already present on the result is kept; the one derived from the period fills the
      // gap when it is 0.
      if (R.DateEvaluation == 0) S.ModifierDateEvaluationRelationEleveCompetence(FBase, N, Date);
    });
  }
}

// Gives the classes linked to the MATH pillar at level P2 a relation to the CSCT pillar at that
// same level. Each creation goes through AppelConversion, so one failure does not stop the
// following classes.
void TConvertisseurRelationClassePilierDeCompetenceAvant21::TraiterPostLecture() {
  auto* Relations = FBase ? FBase->ChercherTable<TXiRelationClassePilierDeCompetence>() : nullptr;
  const auto* Piliers = FBase ? FBase->ChercherTable<TXiPilierDeCompetence>() : nullptr;
  const auto* Paliers = FBase ? FBase->ChercherTable<TXiPalier>() : nullptr;
  if (!Relations || !Piliers || !Paliers) return;
  const Cardinal Math = Piliers->ChercherParCode(u"MATH", true), Csct = Piliers->ChercherParCode(u"CSCT", true);
  const Cardinal P2 = Paliers->GetNumeroPalierP2();
  // A number of 0 means the pillar or the level was not found; without all three there is nothing
  // to match or to create.
  if (Math == 0 || Csct == 0 || P2 == 0) return;
  for (const Cardinal N : Relations->GetListeRelationsDePilier(Math)) {
    const TypeRelationClassePilierDeCompetence R = Relations->Lire(N);
    if (R.NumeroPalier != P2) continue;
    AppelConversion(u"TConvertisseurRelationClassePilierDeCompetenceAvant21", [&](IServicesConversionNet& S) {
      S.CreerRelationClassePilierDeCompetence(FBase, R.NumeroClasse, Csct, R.NumeroPalier);
    });
  }
}

// Copies competence results to the sub-items bearing the same identifier, then removes the pillars
// replaced and cleans up through the importer. The services are called directly here, not through
// AppelConversion, so an exception leaves the method and the later steps do not run.
void TConvertisseurRelEleveSousItemAvant12::TraiterPostLecture() {
  const auto* Resultats = FBase ? FBase->ChercherTable<TXiRelationEleveCompetence>() : nullptr;
  const auto* Competences = FBase ? FBase->ChercherTable<TXiCompetence>() : nullptr;
  const auto* SousItems = FBase ? FBase->ChercherTable<TXiSousItem>() : nullptr;
  const auto* Piliers = FBase ? FBase->ChercherTable<TXiPilierDeCompetence>() : nullptr;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Resultats || !Competences || !SousItems || !Piliers) return;
  // Tested after the tables, so that a base with nothing to convert does not fail for want of
  // services.
  if (!Services) throw Exception(u"IServicesConversionNet");
  for (const Cardinal N : Resultats->ListeNumeros()) {
    const TypeRelationEleveCompetence R = Resultats->Lire(N);
    const TypeCompetence C = Competences->Lire(R.NumeroCompetence);
    // An empty identifier is not looked up at all, and a competence without a matching sub-item
    // yields 0, which skips the result.
    const Cardinal SousItem = C.IdCompetence.empty() ? 0 : SousItems->GetNumeroSousItemDIdSousItem(C.IdCompetence);
    if (SousItem == 0) continue;
    TypeRelationEleveSousItem S{};
    S.NumeroEleve = R.NumeroEleve;
    S.NumeroSousItem = SousItem;
    S.NumeroRelationElevePilier = R.NumeroRelationElevePilier;
    S.NumeroNiveauDAcquisition = R.NumeroNiveauDAcquisition;
    S.Date = R.DateEvaluation;
    S.GenreIndividu = R.GenreIndividu;
    S.NumeroIndividu = R.NumeroIndividu;
    Services->CreerRelationEleveSousItem(FBase, S);
  }
  // The pillars are removed after the loop, which has to read the old results and their
  // competences first. A code absent from the base gives 0 and is passed over.
  for (const char16_t* Code : {u"B2I Collège", u"B2I Lycée"})
    if (const Cardinal Pilier = Piliers->ChercherParCode(Code, true))
      Services->SupprimerPilierDeCompetenceApresChargement(FBase, Pilier, u"pilier B2I remplacé par INFCOM (base convertie)");
  // The importer is optional: without one the clean-up is skipped. Its options have to be set
  // before SupprimerNonImportes runs.
  if (TImportateurCompetences* Importateur = TImportateurCompetenceFactrory::ImportateurDeConversion(FBase)) {
    Importateur->DefinirOptions(false, true);
    Importateur->SupprimerNonImportes();
  }
}

}  // namespace qv
