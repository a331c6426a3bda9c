/*
 * Gives the staging model the key, indexes and nesting of each SCONET element, then adds the links
 * that need code. An element nested in another takes its link in LierAuParent from FArticleParent,
 * either the parent itself, its number, or the student whose identifier the parent carries. An
 * address comes after the articles that quote its identifier, so its TerminerLecture goes back
 * over them through their index and fills in the reference. The functions use fields by number and
 * indexes by name, and these must agree with the header's rows and with the models here.
 */
#include "imports/national/sconet/ArticlesDbSconet.h"

#include "imports/national/ConversionBaseDbXML.h"

namespace qv {

// The common base is defined without a model, so it has no key, index or element. In the models
// that follow, ChampCle and the number lists in Index are field numbers from the header's rows,
// and IndexCle repeats the name of one entry of Index. For nested elements, TN_NoeudTableArticle
// goes with an element that is table and article at once, such as STRUCTURE, and TN_NoeudTable
// with one that only surrounds its articles, such as ETABLISSEMENTS around ETABLISSEMENT.
QV_DEFINIR_CLASSE(TArticleDbXMLSconet, TArticleDbXML)

// The models: key, indexes and the elements inside each class's table element; the fields are
// the rows of the header.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEGeoPaysNationalite, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"PaysParCode",
                          .Index = {{u"PaysParCode", {1}}},
                          .Noeuds = {{u"PAYS_NATIONALITE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencModaliteElection, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"ModaliteParCodeParCode",
                          .Index = {{u"ModaliteParCodeParCode", {1}}},
                          .Noeuds = {{u"MODALITE_ELECTION", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencRegime, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"RegimeParCode",
                          .Index = {{u"RegimeParCode", {1}}},
                          .Noeuds = {{u"REGIME", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencLienParente, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"ParenteParCode",
                          .Index = {{u"ParenteParCode", {1}}},
                          .Noeuds = {{u"LIEN_PARENTE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencProfession, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"ProfessionParCode",
                          .Index = {{u"ProfessionParCode", {1}}},
                          .Noeuds = {{u"PROFESSION", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencProvenance, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"ProvenanceParCode",
                          .Index = {{u"ProvenanceParCode", {1}}},
                          .Noeuds = {{u"PROVENANCE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencMotifSortie, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"MotifSortieParCode",
                          .Index = {{u"MotifSortieParCode", {1}}},
                          .Noeuds = {{u"MOTIF_SORTIE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencStatutEleve, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"StatutEleveParCode",
                          .Index = {{u"StatutEleveParCode", {1}}},
                          .Noeuds = {{u"STATUT_ELEVE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencContrat, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"ContratParCode",
                          .Index = {{u"ContratParCode", {1}}},
                          .Noeuds = {{u"CONTRAT", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencTypeEtablissement, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"TypeEtabParCode",
                          .Index = {{u"TypeEtabParCode", {1}}},
                          .Noeuds = {{u"TYPE_ETABLISSEMENT", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEGeoDepartement, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"DepartementParCodeInsee",
                          .Index = {{u"DepartementParCodeInsee", {1}}},
                          .Noeuds = {{u"DEPARTEMENT", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEGeoCommune, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"CommuneParCodeInsee",
                          .Index = {{u"CommuneParCodeInsee", {1}}},
                          .Noeuds = {{u"COMMUNE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEECommunUAJ, TArticleDbXMLSconet,
                         {.Noeuds = {{u"UAJ", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEECommunAnneeScolaire, TArticleDbXMLSconet,
                         {.Noeuds = {{u"ANNEE_SCOLAIRE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEECommunPeriodePedagogique, TArticleDbXMLSconet,
                         {.Noeuds = {{u"PERIODE_PEDAGOGIQUE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEECommunCalendrierFermeture, TArticleDbXMLSconet,
                         {.Noeuds = {{u"CALENDRIER_FERMETURE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencMEF, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"MEFParCode",
                          .Index = {{u"MEFParCode", {1}}},
                          .Noeuds = {{u"MEF", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencMatiere, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"MatiereParCode",
                          .Index = {{u"MatiereParCode", {1}}},
                          .Noeuds = {{u"MATIERE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencProgramme, TArticleDbXMLSconet,
                         {.Noeuds = {{u"PROGRAMME", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencOptionObligatoire, TArticleDbXMLSconet,
                         {.Noeuds = {{u"OPTION_OBLIGATOIRE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencBourse, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"BourseParCode",
                          .Index = {{u"BourseParCode", {1}}},
                          .Noeuds = {{u"BOURSE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencSituationEmploi, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"SituationParCode",
                          .Index = {{u"SituationParCode", {1}}},
                          .Noeuds = {{u"SITUATION_EMPLOI", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEENomencPCSSituation, TArticleDbXMLSconet,
                         {.Noeuds = {{u"PCS_SITUATION", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveEleve, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"EleveParCode",
                          .Index = {{u"EleveParCode", {1}}, {u"EleveParAdresseId", {21}}},
                          .Noeuds = {{u"ELEVE", TN_NoeudArticle}, {u"SCOLARITE_AN_DERNIER", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbSconetBEEEleveScolariteAnDernier>}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveScolariteAnDernier, TArticleDbXMLSconet,
                         {.Noeuds = {{u"SCOLARITE_AN_DERNIER", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveOption, TArticleDbXMLSconet,
                         {.Noeuds = {{u"OPTION", TN_NoeudArticle}, {u"OPTIONS_ELEVE", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbSconetBEEEleveOptionEleve>}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveOptionEleve, TArticleDbXMLSconet,
                         {.Noeuds = {{u"OPTIONS_ELEVE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveStructuresEleve, TArticleDbXMLSconet,
                         {.Noeuds = {{u"STRUCTURES_ELEVE", TN_NoeudArticle}, {u"STRUCTURE", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbSconetBEEEleveStructures>}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveStructures, TArticleDbXMLSconet,
                         {.Index = {{u"IndexBEEEleveStructuresParNumeroEleve", {1}}},
                          .Noeuds = {{u"STRUCTURE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveBourse, TArticleDbXMLSconet,
                         {.Noeuds = {{u"BOURSE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEleveAdresse, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"AdresseElParCode",
                          .Index = {{u"AdresseElParCode", {1}}},
                          .Noeuds = {{u"ADRESSE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEERespPersonne, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"PersonneParCode",
                          .Index = {{u"PersonneParCode", {1}}, {u"PersonneParAdresseId", {13}}},
                          .Noeuds = {{u"PERSONNE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEERespResponsableEleve, TArticleDbXMLSconet,
                         {.Noeuds = {{u"RESPONSABLE_ELEVE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEERespAdresse, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"AdresseParCode",
                          .Index = {{u"AdresseParCode", {1}}},
                          .Noeuds = {{u"ADRESSE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEtabmtAcademie, TArticleDbXMLSconet,
                         {.Noeuds = {{u"ACADEMIE", TN_NoeudArticle}, {u"ETABLISSEMENTS", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbSconetBEEEtabmtEtablissement>}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEEtabmtEtablissement, TArticleDbXMLSconet,
                         {.ChampCle = 2,
                          .IndexCle = u"EtabParCode",
                          .Index = {{u"EtabParCode", {2}}},
                          .Noeuds = {{u"ETABLISSEMENT", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEStructDivision, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"StructureParCode",
                          .Index = {{u"StructureParCode", {1}}},
                          .Noeuds = {{u"DIVISION", TN_NoeudArticle}, {u"MEFS_APPARTENANCE", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbSconetBEEStructMEFAppartenace>}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEStructGroupe, TArticleDbXMLSconet,
                         {.ChampCle = 1,
                          .IndexCle = u"GroupeParCode",
                          .Index = {{u"GroupeParCode", {1}}},
                          .Noeuds = {{u"GROUPE", TN_NoeudArticle}, {u"MEFS_APPARTENANCE", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbSconetBEEStructMEFAppartenace>}, {u"DIVISIONS_APPARTENANCE", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbSconetBEEStructDivisionsAppartenance>}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEStructMEFAppartenace, TArticleDbXMLSconet,
                         {.Noeuds = {{u"MEF_APPARTENANCE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEStructDivisionsAppartenance, TArticleDbXMLSconet,
                         {.Noeuds = {{u"DIVISION_APPARTENANCE", TN_NoeudArticle}}})
QV_DEFINIR_ARTICLE_DBXML(TArticleDbSconetBEEParametres, TArticleDbXMLSconet,
                         {.Noeuds = {{u"PARAMETRES", TN_NoeudArticle}}})

namespace {
using TEleve = TArticleDbSconetBEEEleveEleve;

// The student whose key is AEleveId, set as reference AChamp of AArticle; the search's warning
// when he is unknown.
TRef<IErreurStatut> LierEleve(TArticleDbXML& AArticle, Integer AChamp, const String& AEleveId) {
  TRef<IErreurStatut> Erreur;
  // The search goes by the key of the ELEVE table, so AEleveId is matched with field 1, and a
  // student who is read later is not found.
  TRef<TArticleDbXML> Eleve =
      TConversionBaseDbXML::GetArticle(AEleveId, ClasseArticleDbXMLDe<TEleve>(), false, AArticle.FBaseDbXML, Erreur, false);
  // With no student found this passes a null pointer, and the field then holds no reference;
  // TArticleDbSconetBEEEleveOptionEleve counts on that when it tests GetArticleReference(1).
  AArticle.SetArticleReference(AChamp, Eleve.get());
  // Released only after SetArticleReference has used it; in the other order the call would receive
  // an article already given up.
  if (Eleve) Eleve->LibererTransitoire();
  return Erreur;
}

// Every article of AClasse already read whose AChampAdresseId equals the address's AdresseId
// (field 1) gets the address as reference AChampAdresse: the table is made valid so that its
// index on AdresseId can be searched while the reading goes on.
void LierAdresse(TArticleDbXML& AAdresse, TypeClasseArticleDbXML AClasse, const char16_t* AIndex,
                 Integer AChampAdresseId, Integer AChampAdresse) {
  // The table asked for is that of the class quoting the address, not the address's own. Null
  // means there is nothing to go back over, and the address is left without any link.
  TTableDbXML* Table = AAdresse.TableDeClasse(AClasse->Article);
  if (!Table) return;
  Table->SetEtat(EI_Valide);
  // One separate article serves as search key and as cursor. It starts on no stored article, hence
  // KIndiceArticleNul, and then takes on each article that the walk through the index reaches.
  TRef<TArticle> Objet = TGestionnaireTablesTransitoires::TableDeTransitoires(AClasse->Article)->CreerArticle(nullptr, KIndiceArticleNul);
  auto* Cherche = dynamic_cast<TArticleAvecChamp*>(Objet.get());
  if (!Cherche) return;
  // Kept in a local because the same field of Cherche changes as the cursor moves; this copy stays
  // the value that each article reached is compared with.
  const String AdresseId = AAdresse.GetChaine(1);
  Cherche->SetChaine(AChampAdresseId, AdresseId);
  // The name must be that of an index in the model of AClasse on the field AChampAdresseId. On
  // another field, articles with the same address would not follow one another and the walk would
  // stop too early.
  const Integer Index = TOperationsModeleDbXML::NumeroIndex(AIndex);
  // A result other than rrPasTrouve is not yet a match, since rrSuivant also enters the loop. With
  // articles quoting A1, A2, A2 and A3, the address A2 is set in both A2 articles; Suivant then
  // reaches A3 and the comparison below ends the walk.
  for (TypeResultatRecherche R = Cherche->Chercher(Table, Index); R != rrPasTrouve; R = Cherche->Suivant(Index)) {
    // Equal values are neighbours in the index, so the first different one ends the work. Without
    // this test the address would also be given to the articles that come after them.
    if (Cherche->GetChaine(AChampAdresseId) != AdresseId) break;
    // Only the reference field changes, 22 for students and 14 for guardians, while the index
    // being walked is on 21 or 13. The change therefore does not move the article within that
    // index.
    Cherche->SetArticleReference(AChampAdresse, &AAdresse);
    // Declared inside the loop, so each article starts without an error and a failure is reported
    // for that article alone.
    TRef<IErreur> Erreur;
    // A refused change does not end the loop: it is traced if the address has a base, and the next
    // article with the same address still gets its turn.
    if (!Cherche->Modifier(Erreur) && AAdresse.FBaseDbXML) {
      // Written to the report: the student (or guardian) stays without his address.
      TRef<IErreurStatut> Statut = TErreurStatut::DepuisErreurBase(Erreur.get(), SE_Erreur | SE_Tracer);
      AAdresse.FBaseDbXML->TracerErreur(Statut.get());
    }
  }
  // The break and the normal end of the loop both come here, so the cursor is released once the
  // walk is over; Suivant needs it until then.
  Cherche->LibererTransitoire();
}
}  // namespace

// Field 1 is NoeudRacineParam, whose row has an empty tag: its value comes from this call and not
// from an element inside PARAMETRES.
void TArticleDbSconetBEEParametres::SetNoeudRacine(const String& ANom) { SetChaine(1, ANom); }

// The parent is the ELEVE article itself, so field 1 is set straight from it without a search by
// identifier. Under another parent, or none, the cast gives null, field 1 is left alone and
// AErreur stays null.
void TArticleDbSconetBEEEleveScolariteAnDernier::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (auto* Eleve = dynamic_cast<TEleve*>(FArticleParent)) SetArticleReference(1, Eleve);
}

// The parent here holds only an ELEVE_ID, so the student has to be searched by key. When he is
// unknown, two things come out of it: the search's warning goes to the report, and the empty field
// 1 then makes AErreur an error that names this class.
void TArticleDbSconetBEEEleveOptionEleve::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Option = dynamic_cast<TArticleDbSconetBEEEleveOption*>(FArticleParent);
  if (Option) {
    TRef<IErreurStatut> Avertissement = LierEleve(*this, 1, Option->GetEleveId());
    // The warning has to be traced at this point, because AErreur will carry the parent-link error
    // and the search's own message would otherwise be lost.
    if (Avertissement && FBaseDbXML) FBaseDbXML->TracerErreur(Avertissement.get());
  }
  // The test is on the reference and not on the warning. It covers a parent that is not an OPTION
  // as well as a student who was not found, while a warning that came with a found student would
  // not keep the article out.
  if (!Option || !GetArticleReference(1)) AErreur = TOperationsModeleDbXML::ErreurLienParent(ClasseObjet().NomClasse());
}

// The search's warning is handed back in AErreur just as it is and is not traced here, whereas
// TArticleDbSconetBEEEleveOptionEleve traces it and returns another error. A parent that is not
// STRUCTURES_ELEVE leaves field 1 unset and AErreur null.
void TArticleDbSconetBEEEleveStructures::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (auto* Structures = dynamic_cast<TArticleDbSconetBEEEleveStructuresEleve*>(FArticleParent))
    AErreur = LierEleve(*this, 1, Structures->GetEleveId());
}

// An ETABLISSEMENT may stand inside an ACADEMIE or at the first level. In the second case the cast
// gives null and field 1 is not touched, and neither case is an error.
void TArticleDbSconetBEEEtabmtEtablissement::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // An article's number is its index plus one, so the first academy, at index 0, gives 1, and 0
  // stays free to mean that there is no academy.
  if (auto* Academie = dynamic_cast<TArticleDbSconetBEEEtabmtAcademie*>(FArticleParent))
    SetCardinal(1, static_cast<Cardinal>(Academie->GetNumero()));
}

void TArticleDbSconetBEEStructMEFAppartenace::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // The cast goes to the common base because MEFS_APPARTENANCE is nested both in DIVISION and in
  // GROUPE; a cast to either class alone would leave the other's articles without their structure.
  auto* Structure = dynamic_cast<TArticleDbXMLSconet*>(FArticleParent);
  if (!Structure) return;
  SetArticleReference(2, Structure);
  // True under a GROUPE, false under a DIVISION. Field 2 is declared with the common base as its
  // class, so this flag records which of the two it points at. A new kind of parent would be
  // marked false, like a division, until this test is extended.
  SetBooleen(3, dynamic_cast<TArticleDbSconetBEEStructGroupe*>(Structure) != nullptr);
}

// DIVISIONS_APPARTENANCE is nested in GROUPE alone, so one exact cast is enough and no flag is
// kept. Field 1, the division, comes from the tag CODE_STRUCTURE; this method sets field 2 only.
void TArticleDbSconetBEEStructDivisionsAppartenance::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (auto* Groupe = dynamic_cast<TArticleDbSconetBEEStructGroupe*>(FArticleParent)) SetArticleReference(2, Groupe);
}

// LierAdresse reads this address's AdresseId, so field 1 must be filled before this runs. In the
// rows of ELEVE, 21 is AdresseId and 22 is Adresse; renumbering them means changing this call and
// the index in the model together.
void TArticleDbSconetBEEEleveAdresse::TerminerLecture(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  LierAdresse(*this, ClasseArticleDbXMLDe<TEleve>(), u"EleveParAdresseId", 21, 22);
}

// The same link for guardians, with AdresseId in field 13 of PERSONNE and Adresse in field 14. A
// change that fails is dealt with inside LierAdresse, so AErreur stays null and the address itself
// is not reported as failing.
void TArticleDbSconetBEERespAdresse::TerminerLecture(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  LierAdresse(*this, ClasseArticleDbXMLDe<TArticleDbSconetBEERespPersonne>(), u"PersonneParAdresseId", 13, 14);
}

}  // namespace qv
