// The students of the SCONET transfer on the school side: each student found again by his
// unique key (name, first name, birth date), else through the run's matcher (national number or
// export ident, then two elements of the key in another class), brought up to date, staged for
// the students' correspondence screen, or created in his class, as the operator's options allow;
// his previous schooling and options; his class and group rows, which place him, record his class
// change for the post-import screen or note his groups for the comparison after the last row.
//
// Nothing of a student is journalled here: what the transfer reports is its warnings' line.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Type_IntervalDatetime.h"
#include "imports/MAJClassePostImport.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/national/sconet/ReglesSconetVLT.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ReferencesImport.h"
#include "imports/timetable/VltImportProfesseursKrT.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/lists/VltListesReference.h"
#include "school/services/lists/VltNiveau.h"
#include "school/services/people/AppelsGardesBaseCourante.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/VltEleve.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

// Gives the number of the article the table's current-article manager stands on, or 0 when there
// is no manager. The creation helpers and matcher searches used here return a Boolean alone, so
// their callers fetch the article found or made through this. Call it straight after them, before
// another operation can move the table.
template <class T>
Cardinal CourantEleves(TBaseXiDor& ABase) {
  TGestionCourant_* G = ABase.Table<T>()->GetGestionCourant();
  return G ? G->NumeroArticleCourant() : 0;
}

// Both dates come back as 0 when the base has no year parameters, and FinDeClasseDansLAnnee tests
// for that before using them as bounds.
void DatesAnneeSconet(TBaseXiDor& ABase, TDateTime& APremiere, TDateTime& ADerniere) {
  const TParametresAnnee* Annee = ABase.Parametres<TParametresAnnee>();
  APremiere = Annee ? Annee->GetPremiereDate() : 0;
  ADerniere = Annee ? Annee->GetDerniereDate() : 0;
}

// The article of that genre the timetable product's correspondence of that code (second label
// empty) stands for; 0 when none.
Cardinal IdentCorrespondanceSconet(TBaseXiDor& ABase, const String& ACode, TypeCorrespondanceRessourceKrT AGenre) {
  // What comes back is the resource's ident, not its article number, so the callers pass it
  // through NumeroDeIdent before using it.
  TXiCorrespondance& Correspondances = *ABase.Table<TXiCorrespondance>();
  TypeCorrespondance Cle{};
  Cle.Libelle1KrT = ACode;
  Cle.Libelle2KrT = String();
  Cle.Genre = AGenre;
  // Several correspondences can share the key. One whose IdentVLT is 0 is passed over and the
  // search goes on to the next.
  for (Cardinal N : Correspondances.ListeNumerosDeCle(Correspondances.FIndexLibelles, Cle))
    if (const Cardinal Ident = Correspondances.Lire(N).IdentVLT) return Ident;
  return 0;
}

// The class of a division's code: of that name, else of the correspondence; 0 when none.
Cardinal ClasseDeCodeSconet(TBaseXiDor& ABase, const String& ACode) {
  TXiClasse& Classes = *ABase.Table<TXiClasse>();
  // The exact name wins over the correspondence: a class bearing the code as its name is taken
  // even if a correspondence points to another class.
  if (const Cardinal N = Classes.ChercherParNomExact(ACode)) return N;
  const Cardinal Ident = IdentCorrespondanceSconet(ABase, ACode, ClasseKrT);
  return Ident ? Classes.NumeroDeIdent(Ident) : 0;
}

// The group of a group's code: the empty-origin one for an empty code, else of that name, else of
// the correspondence; 0 when none.
Cardinal GroupeDeCodeSconet(TBaseXiDor& ABase, const String& ACode) {
  TXiGroupe& Groupes = *ABase.Table<TXiGroupe>();
  // An empty code tries the empty-origin group first. If there is none, N stays 0 and the same
  // name and correspondence searches run with the empty code.
  Cardinal N = ACode.empty() ? Groupes.ChercherParOrigine(OCGr_Vide) : 0;
  if (!N) N = Groupes.ChercherParNom(ACode);
  if (N) return N;
  const Cardinal Ident = IdentCorrespondanceSconet(ABase, ACode, GroupeKrT);
  return Ident ? Groupes.NumeroDeIdent(Ident) : 0;
}

// The country of that label, by name, else by nationality, else created with that label as name
// and nationality; 0 for an empty label or a refused creation.
Cardinal PaysDeLibelleSconet(TBaseXiDor& ABase, const String& ALibelle, const String& ACode) {
  if (ALibelle.empty()) return 0;
  // Both searches come before the creation, so a label already known as a country name or as a
  // nationality does not make a second country.
  if (const Cardinal N = TPays::GetArticleNumeroDeNom(ALibelle)) return N;
  if (const Cardinal N = TPays::GetArticleNumeroDeNationalite(ALibelle)) return N;
  return CreerPaysCourant(ALibelle, ALibelle, ACode) ? CourantEleves<TXiPays>(ABase) : 0;
}

// The weekly regime of that daily meal kind: the grid's open days get it, the others none.
void RegimeHebdomadaireSconet(TBaseXiDor& ABase, TypeEleve& AEleve, TypeRepasEleve ARepas) {
  const TParametresGrille* Grille = ABase.Parametres<TParametresGrille>();
  // Seven days, J from 0 to 6. Without grid parameters Ouvre is false throughout, so the whole
  // week is set to the default meal kind. The days are overwritten, not merged with what the
  // student had.
  for (Integer J = 0; J < 7; ++J) {
    const Boolean Ouvre = Grille && Grille->GetJoursOuvres()[size_t(J)];
    AEleve.RegimeHebdomadaire[TypeJourGrille(J)] = Ouvre ? ARepas : TypeRepasEleve{};
  }
}

// The latest end, within the year, of the student's class memberships; 0 when none.
TDateTime FinDeClasseDansLAnnee(TBaseXiDor& ABase, Cardinal AEleve, TDateTime APremiere, TDateTime ADerniere) {
  // Walks the classes the student belonged to within the year, then the intervals spent in each,
  // and keeps the greatest end date. With intervals ending on 45000 and 45100 the result is 45100.
  // EleveExistant compares the stored leaving date with it.
  const TRequetesEleveVlt* Requetes = ABase.Requetes<TRequetesEleveVlt>();
  if (!Requetes || !APremiere || !ADerniere) return 0;
  TDateTime Fin = 0;
  for (Cardinal NumeroClasse : Requetes->ClassesDEleve(AEleve, APremiere, ADerniere).GetTableau()) {
    TypeListeIntervalDatetime Intervalles;
    if (!Requetes->IntervallesDEleveDansRessource(Classe, AEleve, NumeroClasse, true, APremiere, ADerniere, Intervalles)) continue;
    for (Integer I = 0; I < Intervalles.Count(); ++I) Fin = std::max(Fin, Intervalles.GetElement(I).DateFin);
  }
  return Fin;
}

// The student service calls that modify a record go through this guarded call. Its Boolean is what
// the callers take as success or refusal.
Boolean AppelEleveSconet(const std::function<void(IServiceEleve&)>& AOperation) {
  return AppelGarde(&GetServiceEleve, AOperation);
}

}  // namespace

// Call this before transferring students: it sets the options that the other methods read and
// prepares the matcher. A second call replaces the options but keeps the matcher already in place,
// along with whatever it has staged.
void TServicesSconetEcole::DebuterEleves(const TOptionsElevesSconet& AOptions) {
  FOptionsEleves = AOptions;
  if (FMatcheur) return;
  // A matcher supplied from outside takes precedence. It is used as it stands: it is not opened
  // here, and FCorrespondance does not own it.
  if (CorrespondanceExterne) {
    FMatcheur = CorrespondanceExterne;
    return;
  }
  auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXiDorAppelsGardes());
  // On a base of another type FMatcheur stays null. The later code tests for that and then works
  // without looking for candidates.
  if (!Base) return;
  FCorrespondance = std::make_unique<TUtilitaireCorrespondanceEleve>(Base, tiSconet, TypeSetDonneeImportKRT{});
  // FMatcheur is a plain pointer into the object FCorrespondance owns, so FCorrespondance must not
  // be reset while FMatcheur is still in use.
  FMatcheur = FCorrespondance.get();
  FMatcheur->OuvrirCorrespondanceEleve();
}

// Finds or creates the town of birth and its department in the school base. The number returned
// belongs to the matcher's base when ACorrespondant is true and a matcher exists, otherwise to the
// school base. The two numberings must not be mixed in one record.
Cardinal TServicesSconetEcole::VilleNaissance(const TEleveSconet& E, Boolean ACorrespondant) {
  TBaseXiDor& Base = *BaseXiDorAppelsGardes();
  const String& Libelle = E.LibelleVilleNaissance;
  const String Code = E.DepartementNaissance.Present ? E.DepartementNaissance.Code : String();
  Cardinal Departement = Code.empty() ? 0 : Base.Table<TXiDepartement>()->ChercherParCodeExact(Code);
  // The search uses the label as reworked by LibelleVilleNaissance, while the creation below
  // receives the export's raw label and code. The department may still be 0 here, as it is created
  // after this search.
  Cardinal Ville = Libelle.empty()
                       ? 0
                       : Base.Table<TXiVille>()->ChercherParLibelleEtDepartement(LibelleVilleNaissance(Libelle, Code), Departement);
  if (!Departement && !Code.empty() && CreerDepartementCourant(Code, E.DepartementNaissance.Libelle)) {
    Departement = CourantEleves<TXiDepartement>(Base);
    // The department is passed to the matcher before the town, which is translated on the last
    // line of the method.
    if (ACorrespondant && FMatcheur) FMatcheur->ChercherOuCreerDepartement(Departement);
  }
  if (!Ville && !Libelle.empty() && TrouverOuCreerVille(Libelle, Code)) {
    Ville = CourantEleves<TXiVille>(Base);
    // The INSEE commune code is written when the first search failed and TrouverOuCreerVille
    // supplied the town. A town found by the first search keeps the code it has.
    if (Ville && !E.CodeCommuneNaissance.empty()) ModifierCodeCommuneInseeVille(Ville, E.CodeCommuneNaissance);
  }
  return ACorrespondant && FMatcheur ? FMatcheur->ChercherOuCreerVille(Ville) : Ville;
}

Cardinal TServicesSconetEcole::PaysDeReference(const TReferenceSconet& AReference, Boolean ACorrespondant) {
  if (!AReference.Present) return 0;
  const Cardinal Pays = PaysDeLibelleSconet(*BaseXiDorAppelsGardes(), AReference.Libelle, AReference.Code);
  // The country is first settled in the school base, being created there if need be, and then
  // translated for a matcher's candidate. As with the town, the caller must know which base the
  // number refers to.
  return ACorrespondant && FMatcheur ? FMatcheur->ChercherOuCreerPays(Pays) : Pays;
}

Cardinal TServicesSconetEcole::RegimeEleve(const TEleveSconet& E, Boolean ACorrespondant) {
  if (!E.Regime.Present) return 0;
  TBaseXiDor& Base = *BaseXiDorAppelsGardes();
  Cardinal Regime = Base.Table<TXiRegimeEleve>()->ChercherParLibelleLong(E.Regime.Libelle);
  // A regime missing from the base is created with the default meal kind, and its last argument is
  // true when the label is exactly INTERNE. The SCONET code is then written on the new regime
  // alone; one found by its label is left untouched.
  if (!Regime && CreerRegimeEleveCourant(E.Regime.Libelle, TypeRepasEleve{}, E.Regime.Libelle == u"INTERNE")) {
    Regime = CourantEleves<TXiRegimeEleve>(Base);
    if (Regime) ModifierCodeSconetRegimeEleve(Regime, E.Regime.Code);
  }
  return ACorrespondant && FMatcheur ? FMatcheur->ChercherOuCreerRegimeEleve(Regime) : Regime;
}

// Guards the real work, so that an exception on one student does not stop the caller's loop over
// the others. Without a base, or after an exception, the caller gets the result in its initial
// state.
TResultatEleveSconet TServicesSconetEcole::TransfererEleve(const TEleveSconet& E) {
  TResultatEleveSconet Resultat;
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return Resultat;
  try {
    return TransfererEleveDansBase(*Base, E);
  } catch (const std::exception&) {
    // A read that raised fails the article alone, as a refused service does.
    return Resultat;
  }
}

// Builds a student record B1 and a contact record C1 from the export, then takes one of three
// ways: EleveExistant for a student found by the unique key, staging in the matcher for a
// candidate, or creation. References in B1 and C1 are numbered in the matcher's base on the second
// way and in the school base on the other two.
TResultatEleveSconet TServicesSconetEcole::TransfererEleveDansBase(TBaseXiDor& ABase, const TEleveSconet& E) {
  TResultatEleveSconet Resultat;
  TXiEleve& Eleves = *ABase.Table<TXiEleve>();
  TXiCoordonnees& Coordonnees = *ABase.Table<TXiCoordonnees>();
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnneeSconet(ABase, Premiere, Derniere);
  const Cardinal Classe = E.AvecClasse ? ClasseDeCodeSconet(ABase, E.CodeClasse) : 0;

  // The student of the unique key, else the matcher's candidate.
  const Cardinal Existant = Eleves.ChercherParNomPrenomNaissance(E.Nom, E.Prenom, E.DateNaissance);
  Boolean Correspondant = false;
  Cardinal Candidat = 0;
  TypeEleve B1;
  Eleves.InitialiserContenu(B1);
  TypeCoordonnees C1;
  Coordonnees.InitialiserContenu(C1);
  // The matcher is not asked when the unique key has already found the student. Correspondant
  // therefore stays false for him, and EleveExistant receives school base numbers.
  if (!Existant && FMatcheur) {
    Cardinal Ligne = 0;
    // The second search runs only when the export gives no national number. A student who has one
    // that matches nobody, and whose ident matches nobody either, goes on to the creation even if
    // two elements of his key match someone.
    Correspondant = FMatcheur->TrouverElevesDeMemeNumeroNationalOuIdentSconet(E.Nom, E.Prenom, E.DateNaissance,
                                                                                    E.NumeroNational, E.IdentSconet, Ligne) ||
                    (E.NumeroNational.empty() &&
                     FMatcheur->TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(E.Nom, E.Prenom, E.DateNaissance,
                                                                                           Classe, Ligne));
    if (Correspondant) {
      // The search leaves the student table on the candidate, hence the immediate read. Starting
      // B1 from his record keeps the fields that the export does not carry.
      Candidat = CourantEleves<TXiEleve>(ABase);
      if (Candidat && Eleves.ArticleExiste(Candidat)) B1 = Eleves.Lire(Candidat);
    }
  }
  // Turns a school base number into one of the matcher's base for a candidate, and returns it
  // unchanged otherwise. 0 stays 0 and creates nothing. Apply it once to a field: a number already
  // translated would be read as a school base number.
  const auto Traduire = [&](Cardinal ANumero, Cardinal (TUtilitaireCorrespondanceEleve::*ATraduction)(Cardinal)) {
    return Correspondant && ANumero ? (FMatcheur->*ATraduction)(ANumero) : ANumero;
  };

  // The export's values.
  B1.IdPrv = 0xFFFFFFFFu;
  B1.IdentSconet = E.IdentSconet;
  B1.Nom = E.Nom;
  B1.Prenom = E.Prenom;
  B1.Prenom2 = E.Prenom2;
  B1.Prenom3 = E.Prenom3;
  B1.NumeroNational = E.NumeroNational;
  B1.DateModifSconet = E.DateModification;
  B1.InfoNaissance.Date = E.DateNaissance;
  B1.InfoNaissance.Sexe = E.Fille;
  // These helpers take Correspondant because they translate their own result, so it must not go
  // through Traduire again.
  B1.InfoNaissance.NumeroVilleNaissance = VilleNaissance(E, Correspondant);
  B1.InfoNaissance.NumeroPaysNaissance = PaysDeReference(E.PaysNaissance, Correspondant);
  B1.InfoNaissance.NumeroPaysNat = PaysDeReference(E.Nationalite, Correspondant);
  B1.ScolariteActive.Redoublant = E.Redoublant;
  B1.NumeroMotifDeSortie = Traduire(E.MotifSortie, &TUtilitaireCorrespondanceEleve::ChercherOuCreerMotifDeSortie);
  B1.NumeroProvenance = Traduire(E.Provenance, &TUtilitaireCorrespondanceEleve::ChercherOuCreerProvenance);
  B1.AdhesionTransport = E.AdhesionTransport;
  B1.DateSortieEtablissement = E.DateSortie;
  B1.DateEntreeEtablissement = E.DateEntree;
  B1.ScolariteActive.NumeroMEF = Traduire(E.MEF, &TUtilitaireCorrespondanceEleve::ChercherOuCreerMEF);
  B1.ScolariteActive.NumeroRegimeEleve = RegimeEleve(E, Correspondant);
  {
    TXiRegimeEleve& Regimes = *ABase.Table<TXiRegimeEleve>();
    const Cardinal Regime = B1.ScolariteActive.NumeroRegimeEleve;
    // A candidate's regime number now belongs to the matcher's base, so looking it up in the
    // school's regime table could read another regime. His week gets the default meal kind
    // instead.
    const TypeRepasEleve Repas =
        Regime && !Correspondant && Regimes.ArticleExiste(Regime) ? Regimes.Lire(Regime).GenreRegime : TypeRepasEleve{};
    RegimeHebdomadaireSconet(ABase, B1, Repas);
  }
  C1.TelephonePortable.Numero = ChiffresTelephone(E.TelephonePortable);
  C1.Email = E.Email;
  // The consent goes with the number: without a portable number in the export, C1 keeps its
  // initial consent.
  if (!E.TelephonePortable.empty()) C1.SMSAutorise = E.SMSAccepte;
  // Without an address in the export, the address fields of C1 stay at their initial content,
  // which lets EleveExistant see that there is nothing to copy.
  if (E.AvecAdresse) {
    C1.Adresse1 = E.Ligne1Adresse;
    C1.Adresse2 = E.Ligne2Adresse;
    C1.Adresse3 = E.Ligne3Adresse;
    C1.Adresse4 = E.Ligne4Adresse;
    C1.CodePostal = E.CodePostal;
    // The town stays 0 unless the postal label can be converted. For a candidate the department
    // goes to the matcher before the town, in the same order as for the town of birth.
    C1.NumeroVille = 0;
    if (!E.LibellePostal.empty()) {
      Cardinal Ville = 0, Departement = 0;
      Creer<TConvertisseurVilleDepartement>()->ConvertirDepuisLibelles(&ABase, E.CodeDepartement, E.LibellePostal, Ville,
                                                                       Departement);
      if (Ville) {
        if (Correspondant) FMatcheur->ChercherOuCreerDepartement(Departement);
        C1.NumeroVille = Traduire(Ville, &TUtilitaireCorrespondanceEleve::ChercherOuCreerVille);
      }
    }
    C1.NumeroPays = E.LLPays.empty() ? 0 : Traduire(PaysDeLibelleSconet(ABase, E.LLPays, E.CodePays),
                                                    &TUtilitaireCorrespondanceEleve::ChercherOuCreerPays);
  }

  if (Existant) return EleveExistant(ABase, Existant, E, B1, C1, Premiere, Derniere);

  if (Correspondant) {
    // Staged for the students' correspondence screen, which settles the school base's student.
    if (!FOptionsEleves.MiseAJour) return Resultat;
    // From here to the previous schooling, the references come from the candidate's own record and
    // still hold school base numbers. Those taken from the export were translated when they were
    // set and are left out of this list.
    B1.NumeroCivilite = Traduire(B1.NumeroCivilite, &TUtilitaireCorrespondanceEleve::ChercherOuCreerCivilite);
    B1.NumeroDefautEtablissementBase =
        Traduire(B1.NumeroDefautEtablissementBase, &TUtilitaireCorrespondanceEleve::ChercherOuCreerEtablissementBase);
    B1.NumeroDernierEtablissement =
        Traduire(B1.NumeroDernierEtablissement, &TUtilitaireCorrespondanceEleve::ChercherOuCreerEtablissement);
    B1.NumeroExamenScolaire = Traduire(B1.NumeroExamenScolaire, &TUtilitaireCorrespondanceEleve::ChercherOuCreerExamenScolaire);
    B1.NumeroDossierMedical = Traduire(B1.NumeroDossierMedical, &TUtilitaireCorrespondanceEleve::ChercherOuCreerDossierMedical);
    B1.NumeroCompagnieAssurance =
        Traduire(B1.NumeroCompagnieAssurance, &TUtilitaireCorrespondanceEleve::ChercherOuCreerCieAssurance);
    B1.ScolariteActive.NumeroStatutEleve =
        Traduire(B1.ScolariteActive.NumeroStatutEleve, &TUtilitaireCorrespondanceEleve::ChercherOuCreerStatutEleve);
    B1.ScolariteActive.NumeroRegimeSortie =
        Traduire(B1.ScolariteActive.NumeroRegimeSortie, &TUtilitaireCorrespondanceEleve::ChercherOuCreerRegimeSortie);
    B1.ScolaritePrecedente.NumeroEtablissement =
        Traduire(B1.ScolaritePrecedente.NumeroEtablissement, &TUtilitaireCorrespondanceEleve::ChercherOuCreerEtablissement);
    B1.ScolaritePrecedente.NumeroMEF =
        Traduire(B1.ScolaritePrecedente.NumeroMEF, &TUtilitaireCorrespondanceEleve::ChercherOuCreerMEF);
    B1.ScolaritePrecedente.NumeroStatutEleve =
        Traduire(B1.ScolaritePrecedente.NumeroStatutEleve, &TUtilitaireCorrespondanceEleve::ChercherOuCreerStatutEleve);
    // The link to the candidate's contact record has no meaning in the matcher's base; the contact
    // values travel beside the record in C1.
    B1.NumeroCoordonnees = 0;
    // Staged without logins: the matcher's base makes its own.
    B1.NumeroAuthentifiant = B1.NumeroAuthentifiantENT = B1.NumeroAuthentifiantCAS = 0;
    const Cardinal Stage = FMatcheur->ChercherOuCreerEleveSansAuthentifiants(B1, C1);
    // The number reported is the candidate's in the school base, not that of the staged row, and
    // it is filled in only when the staging returned a row.
    if (Stage) Resultat.Numero = Candidat;
    Resultat.Resultat = TypeResultatEleveSconet::Reussi;
    Resultat.Correspondant = true;
    return Resultat;
  }

  // A new student.
  if (FOptionsEleves.ImporterNouvellesDonnees && E.DateSortie > 0 && E.DateSortie < FOptionsEleves.DateReference) {
    Resultat.Resultat = TypeResultatEleveSconet::Ignore;
    return Resultat;
  }
  if (!FOptionsEleves.ImporterNouvellesDonnees) return Resultat;
  Cardinal N = 0;
  // The service creates the student from his key and class alone; the remaining values follow in a
  // second call. The number is copied out of the callback because it is needed afterwards.
  if (!AppelGardeCreation<TXiEleve>(&GetServiceEleve, [&](IServiceEleve& S, Cardinal& ANumero) {
        S.CreerDansClasse(E.Nom, E.Prenom, E.DateNaissance, Classe, ANumero);
        N = ANumero;
      }) ||
      !N || !Eleves.ArticleExiste(N))
    return Resultat;
  // B1 is about to be used as the model for the whole record. It still lacks the ident, contact
  // record and logins the service has just given the student, so they are copied back into it
  // first. Otherwise the model would hold initial values in their place.
  const TypeEleve Cree = Eleves.Lire(N);
  B1.Ident = Cree.Ident;
  B1.NumeroCoordonnees = Cree.NumeroCoordonnees;
  B1.NumeroAuthentifiant = Cree.NumeroAuthentifiant;
  B1.NumeroAuthentifiantENT = Cree.NumeroAuthentifiantENT;
  B1.NumeroAuthentifiantCAS = Cree.NumeroAuthentifiantCAS;
  B1.EstExtrait = true;
  if (!AppelEleveSconet([&](IServiceEleve& S) { S.ModifierSurModeleAvecCoordonnees(N, B1, C1, false, false); }))
    return Resultat;
  Resultat.Resultat = TypeResultatEleveSconet::Reussi;
  Resultat.Numero = N;
  // A leaving date marks the student whether it is past or still to come.
  Resultat.ASupprimer = E.DateSortie != 0;
  if (E.IdPrv != 0xFFFFFFFFu) AffecterIdPrvEleve(E.IdPrv, N);
  return Resultat;
}

// Merges the export into the stored record B0 and contact record C0, then decides what to do with
// the leaving date, then writes. B1 and C1 hold school base numbers here. The result leaves its
// initial state only if the student is accepted, which does not require the update option in the
// case tested first below.
TResultatEleveSconet TServicesSconetEcole::EleveExistant(TBaseXiDor& ABase, Cardinal N, const TEleveSconet& E,
                                                        const TypeEleve& B1, const TypeCoordonnees& C1, TDateTime APremiere,
                                                        TDateTime ADerniere) {
  TResultatEleveSconet Resultat;
  TXiEleve& Eleves = *ABase.Table<TXiEleve>();
  // The stored record is the starting point, so what the export leaves empty keeps its present
  // value.
  TypeEleve B0 = Eleves.Lire(N);
  TypeCoordonnees C0;
  Eleves.LireCoordonnees(N, C0);
  // The export's values that are not empty.
  if (B1.IdentSconet) B0.IdentSconet = B1.IdentSconet;
  if (!B1.Nom.empty()) B0.Nom = B1.Nom;
  if (!B1.Prenom.empty()) B0.Prenom = B1.Prenom;
  {
    // Works on copies, since B1 is constant and the helper changes these two arguments. B0.Prenom
    // must already hold the export's first name, because the helper receives it with the stored
    // second and third names.
    String Prenom2 = B1.Prenom2, Prenom3 = B1.Prenom3;
    TraiterPrenomsEleveImportDonnees(B0.Prenom, B0.Prenom2, B0.Prenom3, Prenom2, Prenom3);
    B0.Prenom2 = Prenom2;
    B0.Prenom3 = Prenom3;
  }
  if (!B1.NumeroNational.empty()) B0.NumeroNational = B1.NumeroNational;
  // These three are copied without a test: a false repeating flag or a zero modification date from
  // the export replaces the stored one.
  B0.DateModifSconet = B1.DateModifSconet;
  B0.InfoNaissance.Sexe = B1.InfoNaissance.Sexe;
  B0.ScolariteActive.Redoublant = B1.ScolariteActive.Redoublant;
  // An empty portable number leaves the consent as it was.
  if (!E.TelephonePortable.empty()) C0.SMSAutorise = C1.SMSAutorise;
  if (B1.InfoNaissance.Date) B0.InfoNaissance.Date = B1.InfoNaissance.Date;
  if (B1.InfoNaissance.NumeroVilleNaissance) B0.InfoNaissance.NumeroVilleNaissance = B1.InfoNaissance.NumeroVilleNaissance;
  if (B1.InfoNaissance.NumeroPaysNaissance) B0.InfoNaissance.NumeroPaysNaissance = B1.InfoNaissance.NumeroPaysNaissance;
  if (B1.InfoNaissance.NumeroPaysNat) B0.InfoNaissance.NumeroPaysNat = B1.InfoNaissance.NumeroPaysNat;
  if (B1.DateEntreeEtablissement) B0.DateEntreeEtablissement = B1.DateEntreeEtablissement;
  if (B1.ScolariteActive.NumeroMEF) B0.ScolariteActive.NumeroMEF = B1.ScolariteActive.NumeroMEF;
  if (C1.NumeroVille) C0.NumeroVille = C1.NumeroVille;
  if (C1.NumeroPays) C0.NumeroPays = C1.NumeroPays;
  if (!C1.TelephonePortable.Numero.empty()) C0.TelephonePortable.Numero = C1.TelephonePortable.Numero;
  if (!C1.Email.empty()) C0.Email = C1.Email;
  if (!C1.CodePostal.empty()) C0.CodePostal = C1.CodePostal;
  // The four lines are replaced as a block as soon as one of them is filled. A stored address of
  // two lines followed by an export of one line leaves that one line, not a mixture of both.
  if (!C1.Adresse1.empty() || !C1.Adresse2.empty() || !C1.Adresse3.empty() || !C1.Adresse4.empty()) {
    C0.Adresse1 = C1.Adresse1;
    C0.Adresse2 = C1.Adresse2;
    C0.Adresse3 = C1.Adresse3;
    C0.Adresse4 = C1.Adresse4;
  }
  // The weekly meals are rebuilt only when the regime changes, so meals adjusted day by day
  // survive a new import with the same regime.
  if (const Cardinal Regime = B1.ScolariteActive.NumeroRegimeEleve; Regime && Regime != B0.ScolariteActive.NumeroRegimeEleve) {
    B0.ScolariteActive.NumeroRegimeEleve = Regime;
    TXiRegimeEleve& Regimes = *ABase.Table<TXiRegimeEleve>();
    RegimeHebdomadaireSconet(ABase, B0, Regimes.ArticleExiste(Regime) ? Regimes.Lire(Regime).GenreRegime : TypeRepasEleve{});
  }

  // The leaving dates.
  const TDateTime L = FinDeClasseDansLAnnee(ABase, N, APremiere, ADerniere);
  const TDateTime F = B0.DateSortieEtablissement;
  const TDateTime S = E.DateSortie;
  Boolean Reussi = false;
  Boolean Ecrit = false;
  // The student has already left, at or after the end of his class, and the export agrees that he
  // left: the stored date is kept. With L 45090, F 45100 and S 45120, B0 still says 45100. With F
  // 45080 the second branch applies instead.
  if (F != 0 && S != 0 && F >= L) {
    Reussi = true;
  } else if (FOptionsEleves.MiseAJour) {
    if (S > APremiere && F == 0 && E.DateEntree != 0 &&
        AppelEleveSconet([&](IServiceEleve& X) { X.ModifierDateEntreeEtablissement(N, E.DateEntree); }))
      B0.DateEntreeEtablissement = E.DateEntree;
    // S may be 0 here: a student marked as gone whom the export shows as present has his leaving
    // date cleared. B0 follows when the service accepts, so that the model written next does not
    // bring the old date back.
    if ((F != 0 || S != 0) && AppelEleveSconet([&](IServiceEleve& X) { X.ModifierDateSortieEtablissement(N, S, true); }))
      B0.DateSortieEtablissement = S;
    // This write alone decides the outcome in this branch, whatever the two date calls returned.
    Reussi = AppelEleveSconet([&](IServiceEleve& X) { X.ModifierSurModeleAvecCoordonnees(N, B0, C0, true, false); });
    Ecrit = true;
  }
  // Reached with a write to do only when the stored leaving date was kept. Ecrit prevents a second
  // write after the other branch, whose call passes true where this one passes false.
  if (Reussi && FOptionsEleves.MiseAJour && !Ecrit)
    Reussi = AppelEleveSconet([&](IServiceEleve& X) { X.ModifierSurModeleAvecCoordonnees(N, B0, C0, false, false); });
  if (Reussi) {
    Resultat.Resultat = TypeResultatEleveSconet::Reussi;
    Resultat.Numero = N;
    // A row with group 0 stands for a student without groups. It makes TerminerStructures visit
    // him, find no group to keep, and propose the removal of his present groups whose codes are
    // among those it is given.
    if (E.DrapeauGroupes == 0 && FOptionsEleves.MiseAJour)
      if (TXiRelationGroupeEleveSconet* Groupes = TableRelationGroupeEleveSconet()) {
        TypeRelationGroupeEleveSconet R{};
        R.NumeroGroupe = 0;
        R.NumeroEleve = N;
        Groupes->Creer(R);
      }
  }
  // The IdPrv is assigned whatever the outcome above, even when nothing was updated.
  if (E.IdPrv != 0xFFFFFFFFu) AffecterIdPrvEleve(E.IdPrv, N);
  return Resultat;
}

// Returns pairs whose first number is the candidate's in the school base. The options are passed
// to the matcher before the choice callback is called, since it receives the matcher and may
// depend on them.
std::vector<std::pair<Cardinal, Cardinal>> TServicesSconetEcole::CorrespondancesEleves() {
  std::vector<std::pair<Cardinal, Cardinal>> Paires;
  if (!FMatcheur || FMatcheur->NombreCorrespondanceEleve() <= 0) return Paires;
  FMatcheur->FCreationAutorisee = FOptionsEleves.ImporterNouvellesDonnees;
  FMatcheur->FModificationAutorisee = FOptionsEleves.MiseAJour;
  if (ChoixCorrespondancesEleves) return ChoixCorrespondancesEleves(*FMatcheur);
  // No screen: no candidate is confirmed.
  std::set<Cardinal> Candidats;
  // Matcher lines are numbered from 1. A line without a candidate is skipped, and two lines with
  // the same candidate give one pair, whose second number 0 stands for no choice.
  for (Integer L = 1; L <= FMatcheur->NombreCorrespondanceEleve(); ++L)
    if (const Cardinal Candidat = FMatcheur->NumeroEleveVLTDeLigne(Cardinal(L)); Candidat && Candidats.insert(Candidat).second)
      Paires.emplace_back(Candidat, 0);
  return Paires;
}

// The establishment of the previous year: found by its code, name and town, else created with a
// contact record of that town; 0 without a town of the export, or when refused.
Cardinal TServicesSconetEcole::EtablissementPrecedent(const TScolaritePrecedenteSconet& P) {
  if (!P.AvecEtablissement) return 0;
  TBaseXiDor& Base = *BaseXiDorAppelsGardes();
  // A name or an RNE code that is not blank is enough, but the town is required in either case.
  if ((Trim(P.Nom).empty() && Trim(P.CodeRNE).empty()) || !P.AvecVille) return 0;
  try {
    Cardinal Ville = 0, Departement = 0;
    Creer<TConvertisseurVilleDepartement>()->ConvertirDepuisLibelles(&Base, P.CodeDepartementVille, P.LibelleVille, Ville,
                                                                     Departement);
    if (const Cardinal N =
            Base.Requetes<TRequetesEtablissement>()->ChercherEtablissementParNumeroVille(P.CodeRNE, P.Nom, Ville))
      return N;
    TypeEtablissement E;
    Base.Table<TXiEtablissement>()->InitialiserContenu(E);
    E.NumeroRNE = P.CodeRNE;
    E.Sigle = P.Sigle;
    E.Nom = P.Nom;
    E.Utilisation = TypeUtilisationsEtablissement{UE_Eleve};
    Cardinal N = 0;
    if (!AppelGardeCreation<TXiEtablissement>(&GetServiceEtablissement, [&](IServiceEtablissement& S, Cardinal& ANumero) {
          S.CreerSurModele(E, ANumero);
          N = ANumero;
        }) ||
        !N)
      return 0;
    // The contact record is read back from the new establishment and only its town and department
    // are changed, so its other fields keep what the creation put there.
    TypeCoordonneesEtablissement C = Base.Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(N);
    C.NumeroVille = Ville;
    C.NumeroDepartement = Departement;
    ModifierCoordonneesEtablissement(N, C);
    return N;
  } catch (const std::exception&) {
    return 0;
  }
}

// The student must already have been transferred: he is found by his article number, and both his
// repeating flag and his class are read from the base. A missing student gives false and writes
// nothing.
Boolean TServicesSconetEcole::TransfererScolaritePrecedente(const TScolaritePrecedenteSconet& P) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base || !Base->Table<TXiEleve>()->ArticleExiste(P.Eleve)) return false;
  TypeEleve E = Base->Table<TXiEleve>()->Lire(P.Eleve);
  // A zero MEF, like a zero establishment below, leaves the stored value in place.
  if (P.MEF) E.ScolaritePrecedente.NumeroMEF = P.MEF;
  const Cardinal Etablissement = EtablissementPrecedent(P);
  if (Etablissement) E.ScolaritePrecedente.NumeroEtablissement = Etablissement;
  // A student starting the lower or the upper secondary school, without repeating, comes from it.
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnneeSconet(*Base, Premiere, Derniere);
  const Cardinal Classe = Base->Requetes<TRequetesEleveVlt>()->GetClasseDeLElevePourLaPeriode(P.Eleve, Premiere, Derniere);
  TXiClasse& Classes = *Base->Table<TXiClasse>();
  // A student without a class in the year has level 0, which makes Entree false and leaves his
  // last establishment alone.
  const Cardinal Niveau = Classe && Classes.ArticleExiste(Classe) ? Classes.Lire(Classe).NumeroNiveau : 0;
  const Boolean Entree =
      Niveau && (Niveau == Base->Table<TXiNiveau>()->Niveau6eme() || TNiveau::LeNiveauNumeroEstLeNiveauPremiere(Niveau));
  if (Entree && !E.ScolariteActive.Redoublant) E.NumeroDernierEtablissement = Etablissement;
  E.ScolaritePrecedente.NomClasse = P.CodeStructure;
  return AppelEleveSconet([&](IServiceEleve& S) { S.ModifierSurModele(P.Eleve, E, false, false); });
}

Boolean TServicesSconetEcole::AjouterOptionEleve(Cardinal AEleve, Cardinal AMatiere, Cardinal ANumOption) {
  // The order changes here: this method takes the student first, the service helper takes the
  // subject first.
  return AjouterMatiereALEleve(AMatiere, AEleve, ANumOption, false, IA_EnCours);
}

// Handles one structure row, for a group or for a class. The student is found by his unique key
// alone, so he must have been transferred before. Group rows are merely noted for
// TerminerStructures; a class row either places the student at once or records a change for the
// screen.
TypeResultatStructureSconet TServicesSconetEcole::TransfererStructureEleve(const TStructureEleveSconet& AStructure) {
  using R = TypeResultatStructureSconet;
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return R::Echec;
  TXiEleve& Eleves = *Base->Table<TXiEleve>();
  const TRequetesEleveVlt& Requetes = *Base->Requetes<TRequetesEleveVlt>();
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnneeSconet(*Base, Premiere, Derniere);
  if (AStructure.Groupe) {
    const Cardinal Groupe = GroupeDeCodeSconet(*Base, AStructure.CodeStructure);
    if (!Groupe) return R::Echec;
    const Cardinal Eleve = Eleves.ChercherParNomPrenomNaissance(AStructure.Nom, AStructure.Prenom, AStructure.DateNaissance);
    if (!Eleve) return R::Echec;
    // The group is noted only for a student who has a class in the year. Without one the row still
    // counts as a success.
    if (Requetes.GetClasseDeLElevePourLaPeriode(Eleve, Premiere, Derniere))
      if (TXiRelationGroupeEleveSconet* Groupes = TableRelationGroupeEleveSconet()) {
        TypeRelationGroupeEleveSconet L{};
        L.NumeroGroupe = Groupe;
        L.NumeroEleve = Eleve;
        Groupes->Creer(L);
      }
    return R::Reussi;
  }
  const Cardinal Nouvelle = ClasseDeCodeSconet(*Base, AStructure.CodeStructure);
  const Cardinal Eleve = Eleves.ChercherParNomPrenomNaissance(AStructure.Nom, AStructure.Prenom, AStructure.DateNaissance);
  if (!Eleve) return R::Echec;
  const Cardinal Ancienne = Requetes.GetClasseDeLElevePourLaPeriode(Eleve, Premiere, Derniere);
  // An unknown code gives 0, so this also ends the case where there is neither an old nor a new
  // class. Past this point, a student without an old class does have a new one.
  if (Ancienne == Nouvelle) return R::Reussi;
  TXiMAJClassePostImport* Changements = TableMAJClassePostImport();
  const TypeEleve Fiche = Eleves.Lire(Eleve);
  TypeMAJClassePostImport Ligne{};
  Ligne.IdentEleveVLT = Fiche.Ident;
  Ligne.NumeroOldRessource = Ancienne;
  Ligne.NumeroNewRessource = Nouvelle;
  Ligne.RessourceClasse = true;
  if (Ancienne) {
    TDateTime Sortie = Premiere;
    // The last tests without bound: a class change never leaves a mark behind.
    if (Nouvelle) Sortie = std::max(Sortie, DateDernierDevoirDeLaClasse(Nouvelle, DateSansFin));
    // The change must come after the student's last mark, hence one day more. With a year starting
    // on 45170, a last test of the new class at 45200.4 and a last mark at 45210.6, the maximum is
    // 45211.6: he leaves on 45211 and enters on 45212.
    if (const TDateTime Note = Base->Table<TXiNoteDEleve>()->GetDateDernierDevoirAvant(Eleve, DateSansFin))
      Sortie = std::max(Sortie, Note + 1);
    Ligne.DateMinSortie = std::trunc(Sortie);
    Ligne.DateSortie = Ligne.DateMinSortie;
    Ligne.DateMinEntree = Ligne.DateMinSortie + 1;
  } else {
    // Without a class to leave, he enters on the later of the first day of the year and his own
    // entry date: 45170 and 45200 give 45200, and no entry date gives 45170.
    const TDateTime Debut = Fiche.DateEntreeEtablissement ? std::max(Premiere, Fiche.DateEntreeEtablissement) : Premiere;
    Ligne.DateMinSortie = Ligne.DateSortie = Ligne.DateMinEntree = Debut;
  }
  Ligne.DateEntree = Ligne.DateMinEntree;
  if (Ancienne) {
    if (Changements) {
      // The title row is created before the change row, and both carry the student's ident.
      TypeMAJClassePostImport Titre{};
      Titre.IdentEleveVLT = Fiche.Ident;
      Titre.EnLigneTitre = true;
      Changements->Creer(Titre);
      Changements->Creer(Ligne);
    }
  } else {
    // Nothing has to be confirmed when there is no former class: the student is placed directly,
    // up to the last day of the year, without a row in the post-import table.
    AffecterEleveALaClasseParService(Eleve, Nouvelle, Ligne.DateEntree, Derniere);
  }
  return R::ChangementClasse;
}

// To be called after the last structure row, since a student's group rows are compared as a whole
// with his present groups. The differences are added to the pending changes, and the post-import
// screen then shows them with the class changes.
void TServicesSconetEcole::TerminerStructures(const std::vector<Cardinal>& AElevesASupprimer,
                                              const std::vector<String>& ACodesGroupes) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  TXiMAJClassePostImport* Changements = TableMAJClassePostImport();
  TXiRelationGroupeEleveSconet* Groupes = TableRelationGroupeEleveSconet();
  if (!Base || !Changements || !Groupes) return;
  if (Changements->NombreArticles() == 0 && Groupes->NombreArticles() == 0) return;
  if (Groupes->NombreArticles() != 0) {
    TDateTime Premiere = 0, Derniere = 0;
    DatesAnneeSconet(*Base, Premiere, Derniere);
    const TDateTime Aujourdhui = Date();
    // The groups are compared from today, or from the first day once the year is over. With a last
    // day of 45500, today at 45510 gives the first day, while 45400 is kept.
    const TDateTime Reference = Aujourdhui > Derniere ? Premiere : Aujourdhui;
    const std::set<String> Codes(ACodesGroupes.begin(), ACodesGroupes.end());
    const std::set<Cardinal> ASupprimer(AElevesASupprimer.begin(), AElevesASupprimer.end());
    TXiGroupe& TableGroupes = *Base->Table<TXiGroupe>();
    TXiCorrespondance& Correspondances = *Base->Table<TXiCorrespondance>();
    // The SCONET code of a group of the base: its correspondence's first label, else its name.
    const auto CodeSconet = [&](Cardinal AGroupe) {
      const TypeGroupe G = TableGroupes.Lire(AGroupe);
      // The first correspondence decides; the others are not looked at.
      for (Cardinal N : Correspondances.CorrespondancesDeRessource(GroupeKrT, G.Ident))
        return Correspondances.Lire(N).Libelle1KrT;
      return G.NomVELTRAC;
    };
    std::vector<TypeRelationGroupeEleveSconet> Lignes;
    // Reading through the student index puts the rows of one student next to each other, and the
    // loop below depends on it to handle him in one pass.
    for (Cardinal N : Groupes->IndexParNumeroEleve->ListeNumeros()) Lignes.push_back(Groupes->Lire(N));
    for (size_t I = 0; I < Lignes.size();) {
      const Cardinal Eleve = Lignes[I].NumeroEleve;
      TypeEnsembleCardinal Actuels, AAjouter;
      ParcourirGroupesDeLEleve(
          Eleve,
          [&](void*) {
            const Cardinal G = CourantEleves<TXiGroupe>(*Base);
            // Only groups whose code is in ACodesGroupes are retained. The student's other groups
            // are left out of the comparison, so it cannot propose their removal.
            if (G && Codes.count(CodeSconet(G))) Actuels.Ajouter(G);
            return false;
          },
          nullptr, false, Reference, Derniere);
      for (; I < Lignes.size() && Lignes[I].NumeroEleve == Eleve; ++I) {
        const Cardinal G = Lignes[I].NumeroGroupe;
        // The row written by EleveExistant for a student without groups: it brings him into this
        // loop and adds nothing.
        if (!G) continue;
        if (Actuels.Contient(G))
          Actuels.Retirer(G);
        else
          AAjouter.Ajouter(G);
      }
      // A student due for deletion is passed over unless he still has groups to leave.
      if (!ASupprimer.count(Eleve) || Actuels.Count() != 0) {
        // AjouterChangementsEleve is not given the student, so the student table must first be
        // placed on him; if that fails, he is skipped.
        if (Base->Table<TXiEleve>()->Courant().Acceder(Eleve)) AjouterChangementsEleve(AAjouter, TypeEnsembleCardinal{}, Actuels);
      }
    }
  }
  // Also reached when there are class changes but no group rows.
  AfficherMAJClassePostImport(0, 0, false);
}

}  // namespace qv
