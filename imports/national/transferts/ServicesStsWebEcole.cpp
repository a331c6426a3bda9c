/*
 * Brings STS-Web records into the school base: establishment, year, MEFs, disciplines, civilities,
 * staff, subjects, classes, groups and services. Lookups read the tables directly, while changes
 * go through guarded service calls, and the number of a new record is mostly read from its table's
 * cursor. TStructuresStsWebEcole works in two modes: one creates the records at once, the other
 * (update) looks for them and puts those it does not find into temporary KrT tables, which
 * CorrespondanceValidee then submits for matching. Services are built from the numbers of
 * subjects, structures and teachers, so these have to be transferred first.
 */
#include "imports/national/transferts/ServicesStsWebEcole.h"

#include <cmath>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/lists/ServiceDiscipline.interface.h"
#include "school/services/people/ServicePersonnel.interface.h"
#include "school/services/teaching/ServiceClasse.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

QV_RESOURCESTRING(SIndividuHorsListeStsWeb,
                  u"L'individu réalisant le service n'est pas dans la liste des individus (DUREE=%f)")

TBilanServiceStsWeb TransfererServiceArticleStsWeb(Cardinal AMatiere, Cardinal AStructure, Boolean AEstGroupe, Double AHeures,
                                                   const std::vector<TEnseignantServiceStsWeb>& AEnseignants) {
  // One service is transferred per teacher of the list, and the first error ends the loop:
  // services written for earlier teachers stay in the base and B.Numero keeps the last of them. An
  // empty list gives a report with neither error nor warning.
  TBilanServiceStsWeb B;
  if (!AMatiere) {
    B.Erreur = true;
    B.Message = u"matière non transférée";
    return B;
  }
  if (!AStructure) {
    B.Erreur = true;
    B.Message = AEstGroupe ? u"groupe non transféré" : u"classe non transférée";
    return B;
  }
  for (const TEnseignantServiceStsWeb& E : AEnseignants) {
    // A teacher entry without an individual costs a warning and the loop goes on, whereas an
    // individual who has no teacher number below stops the whole record.
    if (!E.AvecIndividu) {
      B.Avertissements.push_back(Format(Texte(SIndividuHorsListeStsWeb), {E.HeuresAgent}));
      continue;
    }
    if (!E.NumeroProfesseur) {
      B.Erreur = true;
      B.Message = u"enseignant non transféré";
      return B;
    }
    // Either the class or the group is filled, according to AEstGroupe. The other keeps its
    // initial value, and both take part in the key by which an existing service is searched.
    TServiceStsWeb S;
    S.NumeroMatiere = AMatiere;
    (AEstGroupe ? S.NumeroGroupe : S.NumeroClasse) = AStructure;
    S.NumeroProfesseur = E.NumeroProfesseur;
    // Each teacher gets the record's full hours, without any sharing: 3 hours with two teachers
    // give two services of 3 hours. E.HeuresAgent serves the warning text alone.
    S.Heures = AHeures;
    Cardinal N = 0;
    switch (TransfererServiceStsWeb(S, N)) {
      case TypeResultatServiceStsWeb::Cree:
        B.Numero = N;
        break;
      case TypeResultatServiceStsWeb::Cumule:
        B.Numero = N;
        B.Avertissements.push_back(u"service existant complété");
        break;
      case TypeResultatServiceStsWeb::Refuse:
        B.Erreur = true;
        B.Message = u"service refusé";
        return B;
    }
  }
  return B;
}

// Goes through two tables: the principal entry of the establishment bases gives the number of the
// establishment itself, which is returned if that record still exists. The callers take 0 as
// nothing to update.
Cardinal EtablissementPrincipalStsWeb() {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return 0;
  TXiEtablissementBase& Bases = *Base->Table<TXiEtablissementBase>();
  const Cardinal NumeroBase = Bases.GetNumeroEtablissementPrincipal();
  if (!NumeroBase) return 0;
  const Cardinal N = Bases.Lire(NumeroBase).NumeroEtablissement;
  return N && Base->Table<TXiEtablissement>()->ArticleExiste(N) ? N : 0;
}

// Each field has its own guarded call whose result is ignored, so a refused field does not keep
// the following ones from being written. Without a principal establishment nothing is written.
void TransfererEtablissementStsWeb(const TEtablissementStsWeb& AEtablissement) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  const Cardinal N = EtablissementPrincipalStsWeb();
  if (!Base || !N) return;
  using S = IServiceEtablissement;
  AppelGarde(&GetServiceEtablissement,
             [&](S& I) { I.ModifierNom(N, AEtablissement.DenomPrinc + u" " + AEtablissement.DenomCompl); });
  AppelGarde(&GetServiceEtablissement, [&](S& I) { I.ModifierAdresse1(N, AEtablissement.Adresse); });
  AppelGarde(&GetServiceEtablissement, [&](S& I) { I.ModifierCodePostal(N, AEtablissement.CodePostal); });
  Cardinal Ville = 0, Departement = 0;
  Creer<TConvertisseurVilleDepartement>()->ConvertirDepuisLibelles(Base, u"", AEtablissement.Commune, Ville, Departement);
  // A commune that could not be resolved to a town leaves the establishment's present town
  // untouched instead of replacing it by 0.
  if (Ville) AppelGarde(&GetServiceEtablissement, [&](S& I) { I.ModifierVille(N, Ville); });
  AppelGarde(&GetServiceEtablissement, [&](S& I) { I.ModifierTelSecretariat(N, AEtablissement.Telephone); });
  AppelGarde(&GetServiceEtablissement, [&](S& I) { I.ModifierNumeroRNE(N, AEtablissement.Code); });
}

void TransfererAcademieStsWeb(const String& ALibelle) {
  if (const Cardinal N = EtablissementPrincipalStsWeb())
    AppelGarde(&GetServiceEtablissement, [&](IServiceEtablissement& I) { I.ModifierAcademie(N, ALibelle); });
}

// The year is stored as its decimal text, 2024 becoming "2024". Unlike the establishment's fields,
// a refusal is reported to the caller.
Boolean TransfererAnneeScolaireStsWeb(Integer AAnnee) {
  const String Annee = IntToStr(AAnnee);
  return AppelGarde(&GetServiceParametresAnnee, [&](IServiceParametresAnnee& I) { I.ModifierAnneeScolaire(Annee); });
}

// The pair formation and specialty is the key. A MEF already there is reused, but its long label
// and matricule are still overwritten with the export's; a refusal of either does not change the
// number returned.
Cardinal TransfererMEFStsWeb(const String& AFormation, const String& ASpecialite, const String& ALibelleEdition,
                             const String& ACode) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return 0;
  const TXiMEF& MEFs = *Base->Table<TXiMEF>();
  Cardinal N = MEFs.ChercherParCodes(AFormation, ASpecialite);
  if (!N) {
    AppelGarde(&GetServiceMEF, [&](IServiceMEF& S) {
      Cardinal Cree = 0;
      S.Creer(AFormation, ASpecialite, u"", ALibelleEdition, false, Cree);
    });
    // The number comes from a second search by the same key, not from Cree, so N stays 0 if the
    // creation left no such MEF.
    N = MEFs.ChercherParCodes(AFormation, ASpecialite);
  }
  if (!N) return 0;
  AppelGarde(&GetServiceMEF, [&](IServiceMEF& S) { S.ModifierLibelleLong(N, ALibelleEdition); });
  AppelGarde(&GetServiceMEF, [&](IServiceMEF& S) { S.ModifierMatricule(N, ACode); });
  return N;
}

// In update mode the discipline must already exist, and its label is rewritten; a refused label
// sets the error but the number is still returned and the teacher still given the discipline. In
// creation mode an existing discipline is reused with its label unchanged. AProfesseur at 0 means
// that no teacher is to be linked.
TResultatStsWeb TransfererDisciplineStsWeb(Boolean AModeMiseAJour, const String& ACode, const String& ALibelle,
                                           Cardinal AProfesseur) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return {true, 0};
  TXiDiscipline& Disciplines = *Base->Table<TXiDiscipline>();
  Cardinal N = Disciplines.ChercherParNom(ACode);
  Boolean Erreur = false;
  if (AModeMiseAJour) {
    if (!N) return {true, 0};
    Erreur = !AppelGarde(&GetServiceDiscipline, [&](IServiceDiscipline& S) { S.ModifierLibelle(N, ALibelle); });
  } else if (!N) {
    if (AppelGardeCreation<TXiDiscipline>(&GetServiceDiscipline,
                                          [&](IServiceDiscipline& S, Cardinal& C) { S.Creer(ACode, ALibelle, C); })) {
      // The number received by the lambda does not leave it: the new record is the one the table's
      // cursor stands on, so it has to be read before anything moves that cursor.
      TGestionCourant_* G = Disciplines.GetGestionCourant();
      N = G ? G->NumeroArticleCourant() : 0;
    }
    if (!N) return {true, 0};
  }
  if (AProfesseur)
    AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) { S.ModifierDiscipline(AProfesseur, N); });
  return {Erreur, N};
}

// Both a successful call and a non-zero number are required before going on. Civility and function
// come afterwards as separate changes: if one is refused, or if the base has no function named
// "CPE", the person remains created and the number is returned.
Cardinal CreerPersonnelCPEStsWeb(const String& ANom, const String& APrenom, Cardinal ACivilite) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return 0;
  Cardinal N = 0;
  if (!AppelGardeResultat(&GetServicePersonnel, [&](IServicePersonnel& S) { return S.Creer(ANom, APrenom, N); }) || !N)
    return 0;
  AppelGarde(&GetServicePersonnel, [&](IServicePersonnel& S) { S.ModifierCivilite(N, ACivilite); });
  if (const Cardinal Fonction = Base->Table<TXiFonctionPersonnel>()->NumeroDeNom(u"CPE"))
    AppelGarde(&GetServicePersonnel, [&](IServicePersonnel& S) { S.ModifierFonction(N, Fonction); });
  return N;
}

// The order of the tests decides: LOCAL is a teacher whatever the function, so LOCAL with DIR
// gives Enseignant while EPP with DIR gives Direction. EPP with EDU and a grade containing "cpe"
// gives CPE. Resource type and grade are compared in capitals, but the function has to match
// exactly.
TypeGenreIndividuStsWeb GenreIndividuStsWeb(const String& ATypeRessource, const String& AFonction, const String& AGrade) {
  const String Type = MajusculesAscii(ATypeRessource);
  if (Type == u"LOCAL") return TypeGenreIndividuStsWeb::Enseignant;
  if (Type == u"EPP" && (AFonction.empty() || AFonction == u"ENS" || AFonction == u"FIJ"))
    return TypeGenreIndividuStsWeb::Enseignant;
  if (AFonction == u"EDU" && MajusculesAscii(AGrade).find(u"CPE") != String::npos) return TypeGenreIndividuStsWeb::CPE;
  if (AFonction == u"DIR") return TypeGenreIndividuStsWeb::Direction;
  return TypeGenreIndividuStsWeb::Autre;
}

// The match is exact and in capitals: "MADAME" is recognised, "Madame" is not. OCC_Utilisateur
// stands for no match, and CiviliteStsWeb then falls back on the short label.
TypeOrigineCreationCivilite OrigineCiviliteStsWeb(const String& ALibelleLong) {
  if (ALibelleLong == u"MONSIEUR") return OCC_Pre_Monsieur;
  if (ALibelleLong == u"MADEMOISELLE") return OCC_Pre_Mademoiselle;
  if (ALibelleLong == u"MADAME") return OCC_Pre_Madame;
  return OCC_Utilisateur;
}

// Works on the individual's civility code rather than on a label; a code other than these three
// ends as 0 in CiviliteDOrigineStsWeb.
TypeOrigineCreationCivilite OrigineCiviliteIndividuStsWeb(const String& ACode) {
  if (ACode == u"1") return OCC_Pre_Monsieur;
  if (ACode == u"2") return OCC_Pre_Madame;
  if (ACode == u"3") return OCC_Pre_MonsieurMadame;
  return OCC_Utilisateur;
}

// OCC_Utilisateur is turned away before the search because it does not identify one civility:
// those created by CiviliteResponsableSconet from an unrecognised label carry it too, and the
// search could return any of them.
Cardinal CiviliteDOrigineStsWeb(TypeOrigineCreationCivilite AOrigine) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base || AOrigine == OCC_Utilisateur) return 0;
  TXiCivilite& Civilites = *Base->Table<TXiCivilite>();
  return Civilites.NumeroDeChamp(Civilites.FIndexOrigine, &TypeCivilite::OrigineCreation, AOrigine);
}

// The predefined origin drawn from the long label wins over the name: "M." with "MONSIEUR" finds
// the predefined civility even if it was renamed in the base. Only then is the short label
// searched, trimmed first. A blank short label gives 0 even when the long one is known. Nothing is
// created here.
Cardinal CiviliteStsWeb(const String& ALibelleCourt, const String& ALibelleLong) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  const String Nom(Trim(ALibelleCourt));
  if (!Base || Nom.empty()) return 0;
  if (const Cardinal N = CiviliteDOrigineStsWeb(OrigineCiviliteStsWeb(ALibelleLong))) return N;
  const TXiCivilite& Civilites = *Base->Table<TXiCivilite>();
  if (const Cardinal N = Civilites.ChercherParNom(Nom)) return N;
  // Last attempt with the label as received, for a civility whose stored name has the same
  // surrounding spaces.
  return Civilites.ChercherParNom(ALibelleCourt);
}

Boolean PlacesDeHeuresSts(Double AHeures, Cardinal APlacesParSequence, Cardinal& APlaces) {
  APlaces = 0;
  // Has to precede lround, whose result is unspecified for NaN or values too large for it;
  // refusing negatives also keeps the casts to Cardinal below meaningful.
  if (!std::isfinite(AHeures) || AHeures < 0 || AHeures > KHeuresServiceStsMax) return false;
  // Both bounds protect the divisions below: 0 would divide by zero at once, and above 100 the
  // integer quotient 100 / APlacesParSequence would be 0 and become the divisor.
  if (APlacesParSequence == 0 || APlacesParSequence > 100) return false;
  // Rounded to the hundredth first, so that 2.3 is 2 hours and 30 hundredths, not 29.
  const long Centiemes = std::lround(AHeures * 100);
  const Cardinal H = static_cast<Cardinal>(Centiemes / 100);
  const Cardinal C = static_cast<Cardinal>(Centiemes % 100);
  Cardinal Places = H * APlacesParSequence + C / (100 / APlacesParSequence);
  // With 4 places per sequence, 2.3 hours give 8 + 30 / 25 = 9 places, brought down to 8. A
  // quarter of an hour gives 1, hence 0, and still counts as a success.
  if (Places % 2 == 1) --Places;
  APlaces = Places;
  return true;
}

// Tries to create the service and, if that fails, adds the hours to the one with the same key.
// ANumero is non-zero exactly when the result is Cree or Cumule.
TypeResultatServiceStsWeb TransfererServiceStsWeb(const TServiceStsWeb& AService, Cardinal& ANumero) {
  ANumero = 0;
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return TypeResultatServiceStsWeb::Refuse;
  const TParametresGrille* Grille = Base->Parametres<TParametresGrille>();
  Cardinal Places = 0;
  // The conversion comes before any write, so hours out of range leave the base unchanged.
  // VolumeHoraire counts grid places, not hours, hence the need for the grid's parameters.
  if (!Grille || !PlacesDeHeuresSts(AService.Heures, Grille->GetPlacesParSequence(), Places))
    return TypeResultatServiceStsWeb::Refuse;

  TXiService& Services = *Base->Table<TXiService>();
  TypeService S;
  Services.InitialiserContenu(S);
  S.GenreService = GS_Matiere;
  S.NumeroMatiere = AService.NumeroMatiere;
  S.NumeroClasse = AService.NumeroClasse;
  S.NumeroGroupe = AService.NumeroGroupe;
  S.NumeroProfesseur = AService.NumeroProfesseur;
  S.VolumeHoraire = Places;
  if (AppelGardeCreation<TXiService>(&GetServiceService, [&](IServiceService& I, Cardinal& N) {
        I.Creer(S, TCardinalDynArray{}, N);
      })) {
    TGestionCourant_* G = Services.GetGestionCourant();
    ANumero = G ? G->NumeroArticleCourant() : 0;
    if (ANumero) return TypeResultatServiceStsWeb::Cree;
  }

  // Refused: the hours go to the service holding this record's own key, never to whichever
  // service the cursor last held.
  const Cardinal Existant = Services.GetNumeroService(GS_Matiere, AService.NumeroMatiere, AService.NumeroClasse,
                                                      AService.NumeroGroupe, AService.NumeroProfesseur);
  if (!Existant) return TypeResultatServiceStsWeb::Refuse;
  const Cardinal Actuel = Services.Lire(Existant).VolumeHoraire;
  // Compared by subtraction because Actuel + Places would already have wrapped round before a test
  // on the sum.
  if (Actuel > std::numeric_limits<Cardinal>::max() - Places) return TypeResultatServiceStsWeb::Refuse;
  if (!AppelGarde(&GetServiceService,
                  [&](IServiceService& I) { I.ModifierVolumeHoraire(Existant, Actuel + Places); }))
    return TypeResultatServiceStsWeb::Refuse;
  ANumero = Existant;
  return TypeResultatServiceStsWeb::Cumule;
}

namespace {

// An empty code first designates the group whose origin is OCGr_Vide, and the search by name
// follows if there is none. Other codes are searched by name directly.
Cardinal GroupeStsWeb(TBaseXiDor& ABase, const String& ACode) {
  TXiGroupe& Groupes = *ABase.Table<TXiGroupe>();
  Cardinal N = ACode.empty() ? Groupes.ChercherParOrigine(OCGr_Vide) : 0;
  if (!N) N = Groupes.ChercherParNom(ACode);
  return N;
}

void NomGroupeGEP(Cardinal AGroupe, const String& ACode) {
  AppelGarde(&GetServiceGroupe, [&](IServiceGroupe& S) { S.ModifierNomGroupeGEP(AGroupe, ACode); });
}

}  // namespace

// The KrT tables and their context exist in update mode only, which is why the methods test the
// pointers. The context is built on the tables, so they come first. AChoix is kept as a plain
// pointer and not freed here: it must outlive this object.
TStructuresStsWebEcole::TStructuresStsWebEcole(Boolean AModeMiseAJour, IChoixCorrespondanceKrT* AChoix,
                                               std::function<void(const String&)> ASortie)
    : FModeMiseAJour(AModeMiseAJour), FChoix(AChoix), FSortie(std::move(ASortie)) {
  if (FModeMiseAJour) {
    FTables = std::make_unique<TTablesKrT>();
    CreerTablesKrT(*FTables);
    FContexte = std::make_unique<TContexteImportKrT>(*FTables);
  }
}

// The context goes first since it was built on the tables; their contents are then released before
// the unique_ptr destroys the structure that holds them.
TStructuresStsWebEcole::~TStructuresStsWebEcole() {
  FContexte.reset();
  if (FTables) LibererTablesKrT(*FTables);
}

// False means one thing: the matching was cancelled. Creation mode, an unknown list or a list with
// no waiting row gives true without asking anything. It has to be called after the transfers that
// fill the list concerned.
Boolean TStructuresStsWebEcole::CorrespondanceValidee(Integer AListe) {
  if (!FTables || !FContexte) return true;
  Integer Nombre = 0;
  switch (AListe) {
    case cListeKrTProfesseurs: Nombre = FTables->XiProfesseurKrT ? FTables->XiProfesseurKrT->NombreArticles() : 0; break;
    case cListeKrTClasses: Nombre = FTables->XiClasseKrT ? FTables->XiClasseKrT->NombreArticles() : 0; break;
    case cListeKrTGroupes: Nombre = FTables->XiGroupeKrT ? FTables->XiGroupeKrT->NombreArticles() : 0; break;
    case cListeKrTMatieres: Nombre = FTables->XiMatiereKrT ? FTables->XiMatiereKrT->NombreArticles() : 0; break;
    default: return true;
  }
  if (Nombre == 0) return true;
  // The set is replaced at each call, so nothing remains of the list matched before: teachers ask
  // for I_KRT_MAJProfesseur, the three other lists for I_KRT_MAJEleve.
  FContexte->Donnees =
      TypeSetDonneeImportKRT{AListe == cListeKrTProfesseurs ? I_KRT_MAJProfesseur : I_KRT_MAJEleve};
  if (FChoix) return AfficherCorrespondanceKrT(*FContexte, AListe, cOrigineKrTStsweb, *FChoix) != cCorrespondanceAnnulee;
  // Without a chooser this substitute answers. It receives a function that does nothing when
  // FSortie is empty, since calling an empty std::function throws.
  TChoixCorrespondanceKrTAnnule Annule(FSortie ? FSortie : [](const String&) {});
  return AfficherCorrespondanceKrT(*FContexte, AListe, cOrigineKrTStsweb, Annule) != cCorrespondanceAnnulee;
}

// To be called before the first TransfererGroupe: later, the reset would undo the GEP names
// already written by NomGroupeGEP, and the counter restarted at 0 would give the same Ident to two
// waiting groups.
void TStructuresStsWebEcole::AvantGroupes() {
  FCompteurGroupes = 0;
  AppelGardeSpecial(&GetServiceGroupe,
                    [](IServiceGroupe& S) { return ResultatSansErreur(S.ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur)); });
}

// The result reads as a pair: no error with a number means found or created, no error with 0 means
// put in the KrT table to be matched later. AProfPrincipal is used in creation mode only.
TResultatStsWeb TStructuresStsWebEcole::TransfererDivision(const String& ACode, Cardinal AProfPrincipal) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return {true, 0};
  TXiClasse& Classes = *Base->Table<TXiClasse>();
  if (FModeMiseAJour) {
    if (const Cardinal N = Classes.ChercherParNomExact(ACode)) return {false, N};
    if (!FTables || !FTables->XiClasseKrT) return {true, 0};
    TypeClasseKrT C;
    FTables->XiClasseKrT->InitialiserContenu(C);
    C.Ident = ++FCompteurClasses;
    C.CodeKrT = ACode;
    // Creer returning 0 is the failure; the number stays 0 in both cases because the row is not
    // yet a class of the base.
    return {FTables->XiClasseKrT->Creer(C) == 0, 0};
  }
  // No search precedes or follows the creation: a refused class is an error, whereas subjects and
  // groups fall back on an existing record.
  if (!AppelGardeCreation<TXiClasse>(&GetServiceClasse, [&](IServiceClasse& S, Cardinal& N) { S.Creer(ACode, false, N); }))
    return {true, 0};
  TGestionCourant_* G = Classes.GetGestionCourant();
  const Cardinal N = G ? G->NumeroArticleCourant() : 0;
  if (!N) return {true, 0};
  if (AProfPrincipal)
    AppelGarde(&GetServiceClasse, [&](IServiceClasse& S) { S.ModifierProfPrincipal(N, AProfPrincipal); });
  return {false, N};
}

// In update mode a group found takes the export's code as its GEP name, and one not found waits in
// the KrT table. In creation mode the creation is tried first and the search serves only when it
// yields no number.
TResultatStsWeb TStructuresStsWebEcole::TransfererGroupe(const String& ACode) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return {true, 0};
  if (FModeMiseAJour) {
    if (const Cardinal N = GroupeStsWeb(*Base, ACode)) {
      NomGroupeGEP(N, ACode);
      return {false, N};
    }
    if (!FTables || !FTables->XiGroupeKrT) return {true, 0};
    TypeGroupeKrT K;
    FTables->XiGroupeKrT->InitialiserContenu(K);
    K.Ident = ++FCompteurGroupes;
    K.NOM = ACode;
    K.CodeSCONET = ACode;
    return {FTables->XiGroupeKrT->Creer(K) == 0, 0};
  }
  if (AppelGardeCreation<TXiGroupe>(&GetServiceGroupe,
                                    [&](IServiceGroupe& S, Cardinal& N) { S.Creer(ACode, false, false, N); })) {
    TGestionCourant_* G = Base->Table<TXiGroupe>()->GetGestionCourant();
    if (const Cardinal N = G ? G->NumeroArticleCourant() : 0) {
      NomGroupeGEP(N, ACode);
      return {false, N};
    }
  }
  // The group already present receives its GEP name, but the result is no error with number 0, so
  // the caller cannot take the group's number from it.
  if (const Cardinal N = GroupeStsWeb(*Base, ACode)) {
    NomGroupeGEP(N, ACode);
    return {false, 0};
  }
  return {true, 0};
}

// Each mode uses its own civility: ACivilite, a number of the base, on creation, and
// AIdentCiviliteKrT, an identifier of the KrT tables, for a waiting row. A teacher found in update
// mode is returned as he is. A refused creation is not an error here: it gives no error with
// number 0.
TResultatStsWeb TStructuresStsWebEcole::TransfererProfesseur(const String& ANom, const String& APrenom,
                                                             Cardinal ACivilite, Cardinal AIdentCiviliteKrT) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return {true, 0};
  TXiProfesseur& Professeurs = *Base->Table<TXiProfesseur>();
  if (FModeMiseAJour) {
    if (const Cardinal N = Professeurs.ChercherParNomPrenom(ANom, APrenom)) return {false, N};
    if (!FTables || !FTables->XiProfesseurKrT) return {true, 0};
    TypeProfesseurKrT P;
    InitialiserProfesseurKrT(P);
    P.Ident = ++FCompteurProfesseurs;
    P.NomKrT = ANom;
    P.PrenomKrT = APrenom;
    P.IdentCiviliteKrT = AIdentCiviliteKrT;
    P.NombreDOccurences = 1;
    return {FTables->XiProfesseurKrT->Creer(P) == 0, 0};
  }
  if (!AppelGardeCreation<TXiProfesseur>(&GetServiceProfesseur,
                                         [&](IServiceProfesseur& S, Cardinal& N) { S.Creer(ANom, APrenom, N); }))
    return {false, 0};
  TGestionCourant_* G = Professeurs.GetGestionCourant();
  const Cardinal N = G ? G->NumeroArticleCourant() : 0;
  if (!N) return {false, 0};
  // The record is read back and changed in one field, so that writing the whole model keeps what
  // the creation put in the others.
  TypeProfesseur P = Professeurs.Lire(N);
  P.NumeroCivilite = ACivilite;
  AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) { S.ModifierSurModele(N, P, false); });
  return {false, N};
}

// Creation mode tries to create first, then shares with update mode the search by label and code,
// so an existing subject is reused in both. Only update mode goes further and queues the subject,
// with the same colour as a created one.
TResultatStsWeb TStructuresStsWebEcole::TransfererMatiere(const String& ACodeGestion, const String& ALibelleCourt) {
  constexpr Integer KCouleurMatiere = 0xFFFF;
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return {true, 0};
  TXiMatiere& Matieres = *Base->Table<TXiMatiere>();
  if (!FModeMiseAJour) {
    if (AppelGardeCreation<TXiMatiere>(&GetServiceMatiere, [&](IServiceMatiere& S, Cardinal& N) {
          S.Creer(ALibelleCourt, ACodeGestion, 0, KCouleurMatiere, false, true, N);
        })) {
      TGestionCourant_* G = Matieres.GetGestionCourant();
      if (const Cardinal N = G ? G->NumeroArticleCourant() : 0) return {false, N};
    }
  }
  if (const Cardinal N = Matieres.ChercherParLibelleCode(ALibelleCourt, ACodeGestion)) return {false, N};
  if (!FModeMiseAJour || !FTables || !FTables->XiMatiereKrT) return {true, 0};
  TypeMatiereKrT M;
  FTables->XiMatiereKrT->InitialiserContenu(M);
  M.Ident = ++FCompteurMatieres;
  M.CodeKrT = ACodeGestion;
  M.LibelleKrT = ALibelleCourt;
  M.CouleurKrT = KCouleurMatiere;
  return {FTables->XiMatiereKrT->Creer(M) == 0, 0};
}

// Creates no civility in the base. In update mode a KrT row is added even for a civility that was
// found, unlike the other transfers, which queue only what is missing. The error reflects solely
// whether the base has the civility, not whether the row was written.
TResultatStsWeb TStructuresStsWebEcole::TransfererCivilite(const String& ALibelleCourt, const String& ALibelleLong) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return {true, 0};
  const Cardinal N = CiviliteStsWeb(ALibelleCourt, ALibelleLong);
  if (FModeMiseAJour && FTables && FTables->XiCiviliteKrT) {
    TypeCiviliteKrT C;
    FTables->XiCiviliteKrT->InitialiserContenu(C);
    C.Ident = ++FCompteurCivilites;
    C.Nom = ALibelleCourt;
    // The link to the base is the civility's own Ident, not its record number N; 0 marks a
    // civility without a counterpart.
    C.IdentCiviliteVLT = N ? Base->Table<TXiCivilite>()->Lire(N).Ident : 0;
    FTables->XiCiviliteKrT->Creer(C);
  }
  return {N == 0, N};
}

}  // namespace qv
