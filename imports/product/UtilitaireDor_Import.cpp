/*
 * Turns the values of an import row into record numbers of the current school base, and for the
 * kinds that allow it creates the missing record. Reads go straight to the current tables and
 * their indexes, while writes go through the services, and 0 stands for no match, no table or a
 * refused creation. The templates of the unnamed namespace carry the searches that several kinds
 * of record share. Some lookups build on others: a teacher's full text leads to the teacher lookup
 * and then the civility lookup. Numbers that others depend on must be obtained first, for instance
 * the family before its sub-family, and both before the link of an element.
 */
#include "imports/product/UtilitaireDor_Import.h"

#include "imports/product/RecherchesImport.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/services/assessment/ServiceMaquetteReleve.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceBulletin.interface.h"
#include "school/services/lists/ServiceFonctionPersonnel.interface.h"
#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/people/ServicePersonnel.interface.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/lists/ServiceDiscipline.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceLienParente.interface.h"
#include "school/services/lists/ServicePays.interface.h"
#include "school/services/people/ServiceProfession.interface.h"
#include "school/services/people/ServiceSituation.interface.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/services/teaching/ServiceSousMatiere.interface.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/Requetes_InspecteurPedagogique.h"
#include "school/tables/people/Requetes_Personnel.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltProfesseur.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/people/Requetes_Professeur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {

namespace {

// The first field of the index equal to AValeur; 0 without table.
template <class T, class M, class C, class V>
Cardinal ParChamp(const T* ATable, M AIndex, C AChamp, const V& AValeur) {
  // The index is passed as a pointer to member, so a caller can name it before knowing whether the
  // table exists. The test must come before ATable->*AIndex, which would dereference a null table.
  // A missing table therefore looks the same to the caller as a value that was not found.
  return ATable ? ATable->NumeroDeChamp(ATable->*AIndex, AChamp, AValeur) : 0;
}

// With an empty first name and no person of both names, the only one of that surname.
template <class T>
Cardinal PersonneImport(T* ATable, const String& ANom, const String& APrenom, Cardinal (*ASeul)(const String&)) {
  // ASeul is a plain function pointer, so the lambdas passed here can capture nothing and must
  // fetch their query object themselves.
  if (!ATable) return 0;
  typename T::TEnregistrement Cle{};
  Cle.Nom = ANom;
  Cle.Prenom = APrenom;
  const Cardinal N = ATable->NumeroDeCle(ATable->FIndexNomPrenom, Cle, 2);
  // A first name that was given but not matched ends the search with 0. With only Anne MARTIN
  // stored, "MARTIN" and "Paul" gives 0 and does not settle for Anne, whereas "MARTIN" with an
  // empty first name goes on to ASeul.
  if (N != 0 || !APrenom.empty()) return N;
  return ASeul(ANom);
}

// A code given that differs from the record's stored one, written through the service I.
template <class T, class I>
void EcrireCodeSconet(Cardinal ANumero, const String& ACodeSconet) {
  const T* Table = TableCourante<T>();
  // The order of the tests matters: the record is read last, once the number is known not to be 0
  // and the table to exist. An empty code never erases a stored one, and an equal code causes no
  // write.
  if (ANumero == 0 || ACodeSconet.empty() || !Table || Table->Lire(ANumero).CodeSconet == ACodeSconet) return;
  // The outcome is not passed on, so a refused change of code leaves the caller with the record
  // number it already had.
  AppelServiceVlt<I>([&](I& S) { S.ModifierCodeSconet(ANumero, ACodeSconet); });
}

// A national list's record by long label, created by AAppel when absent (current, again).
template <class T, class I, class FAppel>
Cardinal ListeSconetImport(const String& ALibelleLong, FAppel&& AAppel, Boolean& ACree) {
  ACree = false;
  const T* Table = TableCourante<T>();
  if (!Table) return 0;
  // The long label alone decides the match. The national code takes no part in it, so a known code
  // arriving with a new label leads to a new record.
  return ChercherSinonCreerCourant<T, I>(
      [&] { return ParChamp(Table, &T::FIndexLibelleLong, &T::TEnregistrement::LibelleLong, ALibelleLong); },
                                          std::forward<FAppel>(AAppel), ACree);
}

}  // namespace

// Lookup only: an unknown level stays 0 and nothing is created for it.
Cardinal NumeroNiveauImport(const String& ALibelle) {
  const TXiNiveau* T = TableCourante<TXiNiveau>();
  return T ? T->ChercherParLibelle(ALibelle) : 0;
}

Cardinal NumeroClasseImport(const String& ANom) {
  TXiClasse* T = TableCourante<TXiClasse>();
  return T ? T->NumeroDeChamp(T->FIndexNom, &TypeClasse::Nom, ANom) : 0;
}

Cardinal NumeroProfesseurImport(const String& ANom, const String& APrenom) {
  TXiProfesseur* T = TableCourante<TXiProfesseur>();
  if (!T) return 0;
  const Cardinal N = T->ChercherParNomPrenom(ANom, APrenom);
  // The search by surname alone is kept for rows without a first name. Otherwise an unmatched
  // first name could return a namesake.
  if (N != 0 || !APrenom.empty()) return N;
  const auto* Requetes = RequetesCourantes<TRequetesProfesseur>();
  return Requetes ? Requetes->SeulProfesseurDeNom(ANom) : 0;
}

Cardinal ChercherOuCreerClasseImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  // This N lives only inside the if; the one declared below is a separate variable that the
  // service fills.
  if (const Cardinal N = NumeroClasseImport(ANom)) return N;
  Cardinal N = 0;
  // A failed call returns a literal 0, so a number the service may have set before failing does
  // not reach the caller.
  if (!AppelServiceVlt<IServiceClasse>([&](IServiceClasse& S) { S.Creer(ANom, false, N); })) return 0;
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerProfesseurImport(const String& ANom, const String& APrenom, Boolean& ACree) {
  ACree = false;
  if (const Cardinal N = NumeroProfesseurImport(ANom, APrenom)) return N;
  // An empty first name can reach this point when several teachers share the surname: with two
  // DUPONT stored, the row "DUPONT" alone matches neither and a teacher with an empty first name
  // is requested.
  const Cardinal N = CreerProfesseur(ANom, APrenom);
  ACree = N > 0;
  return N;
}

Cardinal ChercherOuCreerProfesseurParNomCompletImport(const String& ATexte, Boolean& ACree) {
  ACree = false;
  String Titre, Nom, Prenom;
  // Spaces are taken as they come, with no trimming or merging. "DUPONT" is a surname, and "DUPONT
  // Jean" a surname and a first name. A title is recognised only when there are at least two
  // spaces.
  const size_t Espace1 = ATexte.find(u' ');
  if (Espace1 == String::npos) {
    Nom = ATexte;
  } else {
    const size_t Espace2 = ATexte.find(u' ', Espace1 + 1);
    if (Espace2 == String::npos) {
      Nom = ATexte.substr(0, Espace1);
      Prenom = ATexte.substr(Espace1 + 1);
    } else {
      Titre = ATexte.substr(0, Espace1);
      // The length leaves out both spaces. In "M. DUPONT Jean Paul" the spaces are at 2 and 9, so
      // the surname starts at 3 and has 9 - 2 - 1 = 6 characters, "DUPONT". All that follows
      // position 9, "Jean Paul", becomes the first name.
      Nom = ATexte.substr(Espace1 + 1, Espace2 - Espace1 - 1);
      Prenom = ATexte.substr(Espace2 + 1);
    }
  }
  // Catches an empty text, and also a text whose spaces leave the surname empty: " DUPONT" is cut
  // at position 0, and "M.  DUPONT" with two spaces has nothing between them.
  if (Nom.empty()) return 0;
  const Cardinal N = ChercherOuCreerProfesseurImport(Nom, Prenom, ACree);
  if (N != 0 && !Titre.empty()) {
    // A separate flag keeps the creation of a civility out of ACree, which speaks of the teacher
    // alone.
    Boolean CiviliteCreee = false;
    // Applies to a teacher who was found as well as to a new one, without comparing with the
    // civility already held. If no civility can be obtained, the teacher's own is left alone and
    // his number is still returned.
    if (const Cardinal Civilite = ChercherOuCreerCiviliteImport(Titre, CiviliteCreee))
      ModifierCiviliteProfesseur(N, Civilite);
  }
  return N;
}

Cardinal ChercherOuCreerCiviliteImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  const TXiCivilite* T = TableCourante<TXiCivilite>();
  if (!T) return 0;
  if (const Cardinal N = T->ChercherParNom(ANom)) return N;
  // The second callback repeats the search made above, so that the new record can be looked up
  // again after its creation. Both callbacks must keep using the same name, or the created record
  // would not be the one found.
  return CreerCourantEtRechercher<TXiCivilite, IServiceCivilite>(
      [&](IServiceCivilite& S, Cardinal& N) { S.Creer(ANom, N); }, [&] { return T->ChercherParNom(ANom); }, ACree);
}

Cardinal ChercherOuCreerRegimeEleveImport(const String& ALibelleLong, Boolean& ACree) {
  ACree = false;
  const TXiRegimeEleve* T = TableCourante<TXiRegimeEleve>();
  if (!T) return 0;
  if (const Cardinal N = T->ChercherParLibelleLong(ALibelleLong)) return N;
  // The comparison is exact, so "Interne" does not count as boarding. It matters only for a
  // creation: a regime that was found has already been returned with its own setting untouched.
  const Boolean Internat = ALibelleLong == u"INTERNE";
  return CreerCourantEtRechercher<TXiRegimeEleve, IServiceRegimeEleve>(
      [&](IServiceRegimeEleve& S, Cardinal& N) { S.Creer(ALibelleLong, TypeRepasEleve(), Internat, N); },
      [&] { return T->ChercherParLibelleLong(ALibelleLong); }, ACree);
}

Cardinal ChercherOuCreerRelationGroupeClasseImport(Cardinal ANumeroClasse, Cardinal ANumeroGroupe, Boolean& ACree) {
  ACree = false;
  const TXiRelationGroupeComposante* T = TableCourante<TXiRelationGroupeComposante>();
  if (!T) return 0;
  // The genre belongs to the key because the component number alone does not say what kind of
  // component it refers to. The three fields filled here match the count of 3 given to
  // NumeroDeCle.
  TypeRelationGroupeComposante Cle{};
  Cle.NumeroGroupe = ANumeroGroupe;
  Cle.GenreComposante = Classe;
  Cle.NumeroComposante = ANumeroClasse;
  // Mind the argument order: this function receives the class before the group, while the
  // service's Creer takes the group first.
  return ChercherSinonCreer<IServiceRelationGroupeComposante>(
      [&] { return T->NumeroDeCle(T->FIndexGroupe, Cle, 3); },
      [&](IServiceRelationGroupeComposante& S, Cardinal& N) { S.Creer(ANumeroGroupe, ANumeroClasse, Classe, N); }, ACree);
}

Cardinal ChercherOuCreerInspecteurImport(const String& ANom, const String& APrenom, Boolean& ACree) {
  return ChercherSinonCreer<IServiceInspecteurPedagogique>(
      [&] {
        // The inner lambda captures nothing, as the function pointer of PersonneImport requires,
        // and so receives the surname as its argument N. Without a query object it answers 0,
        // which leads on to the creation.
        return PersonneImport(TableCourante<TXiInspecteurPedagogique>(), ANom, APrenom, [](const String& N) -> Cardinal {
          const auto* R = RequetesCourantes<TRequetesInspecteurPedagogique>();
          return R ? R->SeulInspecteurDeNom(N) : 0;
        });
      },
      [&](IServiceInspecteurPedagogique& S, Cardinal& N) { S.Creer(ANom, APrenom, N); }, ACree);
}

// Follows the same path as the inspectors but over the staff table, so one person present in both
// roles has two unrelated numbers.
Cardinal ChercherOuCreerPersonnelImport(const String& ANom, const String& APrenom, Boolean& ACree) {
  return ChercherSinonCreer<IServicePersonnel>(
      [&] {
        return PersonneImport(TableCourante<TXiPersonnel>(), ANom, APrenom, [](const String& N) -> Cardinal {
          const auto* R = RequetesCourantes<TRequetesPersonnel>();
          return R ? R->SeulPersonnelDeNom(N) : 0;
        });
      },
      [&](IServicePersonnel& S, Cardinal& N) { S.Creer(ANom, APrenom, N); }, ACree);
}

Cardinal ChercherOuCreerMetaMatiereImport(const String& ALibelle, const String& ALibelleLong, Boolean& ACree) {
  const TXiMetaMatiere* T = TableCourante<TXiMetaMatiere>();
  // Only the short label is searched. The long label serves the creation, and a record that was
  // found keeps the long label it has.
  return ChercherSinonCreer<IServiceMetaMatiere>(
      [&] { return ParChamp(T, &TXiMetaMatiere::FIndexLibelle, &TypeMetaMatiere::Libelle, ALibelle); },
      [&](IServiceMetaMatiere& S, Cardinal& N) { S.Creer(ALibelle, ALibelleLong, 0, N); }, ACree);
}

Cardinal ChercherOuCreerSousMatiereImport(Cardinal ANumeroMatiere, const String& ALibelle, Boolean& ACree) {
  ACree = false;
  const TXiSousMatiere* T = TableCourante<TXiSousMatiere>();
  if (!T) return 0;
  // The subject is part of the key, so the same label under two subjects designates two records:
  // "Oral" under subject 12 is not found when asked for under subject 15.
  TypeSousMatiere Cle{};
  Cle.NumeroMatiereMere = ANumeroMatiere;
  Cle.Libelle = ALibelle;
  return ChercherSinonCreerCourant<TXiSousMatiere, IServiceSousMatiere>(
      [&] { return T->NumeroDeCle(T->FIndexMatiereLibelle, Cle, 2); },
      [&](IServiceSousMatiere& S, Cardinal& N) { S.Creer(ANumeroMatiere, ALibelle, N); }, ACree);
}

Cardinal ChercherOuCreerVilleImport(const String& ALibelle, Boolean& ACree) {
  const TXiVille* T = TableCourante<TXiVille>();
  // The department plays no part in the search, so when several towns share a label the caller
  // cannot choose between them here.
  return ChercherSinonCreerCourant<TXiVille, IServiceVille>(
      [&] { return ParChamp(T, &TXiVille::FIndexLibelleDepartement, &TypeVille::Libelle, ALibelle); },
      [&](IServiceVille& S, Cardinal& N) { S.Creer(ALibelle, 0, N); }, ACree);
}

Cardinal ChercherOuCreerDepartementImport(const String& ACode, const String& ALibelle) {
  const TXiDepartement* T = TableCourante<TXiDepartement>();
  // Exists only to satisfy the helper, since this function has no flag to give back. A caller
  // cannot tell a found department from a new one.
  Boolean Cree = false;
  // ALibelle is used for a creation only; a department found by its code keeps its stored label
  // even when the row gives another.
  return ChercherSinonCreerCourant<TXiDepartement, IServiceDepartement>(
      [&] { return T ? T->ChercherParCodeExact(ACode) : 0; },
      [&](IServiceDepartement& S, Cardinal& N) { S.Creer(ACode, ALibelle, N); }, Cree);
}

Cardinal ChercherOuCreerPaysImport(const String& ANom, Boolean& ACree) {
  const TXiPays* T = TableCourante<TXiPays>();
  return ChercherSinonCreerCourant<TXiPays, IServicePays>(
      [&] { return ParChamp(T, &TXiPays::FIndexNom, &TypePays::Nom, ANom); },
      [&](IServicePays& S, Cardinal& N) { S.Creer(ANom, ANom, String(), N); }, ACree);
}

Cardinal ChercherOuCreerDisciplineImport(const String& ANom, const String& ALibelle, Boolean& ACree) {
  ACree = false;
  const TXiDiscipline* T = TableCourante<TXiDiscipline>();
  if (!T) return 0;
  if (const Cardinal N = ParChamp(T, &TXiDiscipline::FIndexNom, &TypeDiscipline::Nom, ANom)) {
    // An empty label in the row leaves the stored one in place. A rewrite does not set ACree, and
    // the number is returned whether or not the service accepted the new label.
    if (!ALibelle.empty() && T->Lire(N).Libelle != ALibelle)
      AppelServiceVlt<IServiceDiscipline>([&](IServiceDiscipline& S) { S.ModifierLibelle(N, ALibelle); });
    return N;
  }
  // The search has already failed above, so a callback that answers 0 is passed to go straight to
  // the creation while the helper still looks after ACree.
  return ChercherSinonCreer<IServiceDiscipline>([] { return Cardinal(0); },
                                                [&](IServiceDiscipline& S, Cardinal& N) { S.Creer(ANom, ALibelle, N); },
                                                ACree);
}

Cardinal ChercherOuCreerProfessionImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree) {
  const Cardinal N = ListeSconetImport<TXiProfession, IServiceProfession>(
      ALibelleLong, [&](IServiceProfession& S, Cardinal& C) { S.Creer(ALibelleLong, ACodeSconet, C); }, ACree);
  // Must follow the lookup, which sets ACree. A profession just created received the code through
  // Creer, so only one that was found may still need it.
  if (!ACree) EcrireCodeSconet<TXiProfession, IServiceProfession>(N, ACodeSconet);
  return N;
}

Cardinal ChercherOuCreerSituationImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree) {
  const Cardinal N = ListeSconetImport<TXiSituation, IServiceSituation>(
      ALibelleLong, [&](IServiceSituation& S, Cardinal& C) { S.Creer(ALibelleLong, ACodeSconet, C); }, ACree);
  // A situation just created is left as Creer made it. When a later row finds it by its label,
  // ACree is False and a code that differs from the stored one is then written.
  if (!ACree) EcrireCodeSconet<TXiSituation, IServiceSituation>(N, ACodeSconet);
  return N;
}

Cardinal ChercherOuCreerLienParenteImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree) {
  const Cardinal N = ListeSconetImport<TXiLienParente, IServiceLienParente>(
      ALibelleLong, [&](IServiceLienParente& S, Cardinal& C) { S.Creer(ALibelleLong, C); }, ACree);
  // There is no test of ACree here, unlike the professions: Creer takes no code for a kinship, so
  // a new record needs this second call as much as a found one. If the lookup gave 0, the call
  // does nothing.
  EcrireCodeSconet<TXiLienParente, IServiceLienParente>(N, ACodeSconet);
  return N;
}

Cardinal ChercherOuCreerStatutEleveImport(const String& ALibelleLong, const String& ACodeSconet, Boolean& ACree) {
  const Cardinal N = ListeSconetImport<TXiStatutEleve, IServiceStatutEleve>(
      ALibelleLong, [&](IServiceStatutEleve& S, Cardinal& C) { S.Creer(ALibelleLong, C); }, ACree);
  // As for the kinships, the code is written after a creation too, because Creer receives the
  // label alone.
  EcrireCodeSconet<TXiStatutEleve, IServiceStatutEleve>(N, ACodeSconet);
  return N;
}

Cardinal ChercherOuCreerMEFImport(const String& ALibelleLong, Boolean& ACree) {
  ACree = false;
  const TXiMEF* T = TableCourante<TXiMEF>();
  if (!T) return 0;
  // Worked out before the search but used only for a creation. The counter is widened before 1 is
  // added, so the sum cannot wrap at a 32-bit limit; a counter of 41 gives the code "42".
  const String Code = IntToStr(static_cast<Int64>(T->CompteurIdent()) + 1);
  return ChercherSinonCreerCourant<TXiMEF, IServiceMEF>(
      [&] { return ParChamp(T, &TXiMEF::FIndexLibelleLong, &TypeMEF::LibelleLong, ALibelleLong); },
      [&](IServiceMEF& S, Cardinal& N) { S.Creer(Code, String(), ALibelleLong, ALibelleLong, false, N); }, ACree);
}

Cardinal ChercherOuCreerEtablissementImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  TXiEtablissement* T = TableCourante<TXiEtablissement>();
  if (!T) return 0;
  if (const Cardinal N = ParChamp(T, &TXiEtablissement::FIndexNom, &TypeEtablissement::Nom, ANom)) {
    // The stored uses are read first and the pupils added to them, because the service is handed
    // the whole set. Passing the pupils alone would lose the establishment's other uses.
    TypeUtilisationsEtablissement Utilisation = T->Lire(N).Utilisation;
    Utilisation.Inclure(UE_Eleve);
    AppelServiceVlt<IServiceEtablissement>([&](IServiceEtablissement& S) { S.ModifierUtilisation(N, Utilisation); });
    return N;
  }
  Cardinal N = 0;
  if (!CreerEtAcceder<TXiEtablissement, IServiceEtablissement>([&](IServiceEtablissement& S, Cardinal& C) {
        S.Creer(ANom, String(), TypeUtilisationsEtablissement{UE_Eleve}, C);
        // The helper answers with a Boolean only, so the number is copied out from inside the
        // callback. If Creer does not get through, N keeps its 0.
        N = C;
      }))
    return 0;
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerGroupeImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  const TXiGroupe* T = TableCourante<TXiGroupe>();
  if (!T) return 0;
  if (const Cardinal N = T->ChercherParNom(ANom)) return N;
  const Cardinal N = CreerGroupeParService(ANom, false, false);
  // Stops before the marking, which needs a real group number.
  if (N == 0) return 0;
  // The extracted mark is a second, separate call made on new groups only. A group found by its
  // name returns earlier and keeps the mark it has.
  ModifierEstExtraitGroupe(N, true);
  ACree = true;
  return N;
}

Cardinal ChercherOuCreerBulletinImport(const String& ANom, Boolean& ACree) {
  const TXiBulletin* T = TableCourante<TXiBulletin>();
  // The table is not tested here, since ParChamp answers 0 when it is missing.
  return ChercherSinonCreerCourant<TXiBulletin, IServiceBulletin>(
      [&] { return ParChamp(T, &TXiBulletin::FIndexNom, &TypeBulletin::Nom, ANom); },
      [&](IServiceBulletin& S, Cardinal& N) { S.Creer(ANom, N); }, ACree);
}

Boolean CreerMaquetteReleveImport(const String& ALibelle) {
  // The number given by the service stays inside the callback. A caller that needs it must search
  // by label again, as the next function does.
  return CreerEtAcceder<TXiMaquetteReleve, IServiceMaquetteReleve>(
      [&](IServiceMaquetteReleve& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

Cardinal ChercherOuCreerMaquetteReleveImport(const String& ALibelle, Boolean& ACree) {
  ACree = false;
  const TXiMaquetteReleve* T = TableCourante<TXiMaquetteReleve>();
  // Named once because it runs before and after the creation, and both runs must use the same
  // index and label.
  const auto Chercher = [&] { return ParChamp(T, &TXiMaquetteReleve::FIndexLibelle, &TypeMaquetteReleve::Libelle, ALibelle); };
  if (const Cardinal N = Chercher()) return N;
  if (!CreerMaquetteReleveImport(ALibelle)) return 0;
  const Cardinal N = Chercher();
  // If the second search fails, the result is 0 and ACree stays False, even though the creation
  // call succeeded.
  ACree = N != 0;
  return N;
}

Boolean CreerFonctionPersonnelImport(const TypeFonctionPersonnel& AFonction) {
  return CreerEtAcceder<TXiFonctionPersonnel, IServiceFonctionPersonnel>([&](IServiceFonctionPersonnel& S, Cardinal& N) {
    // The service works on a local copy, so nothing it does to the model can reach the caller's
    // record.
    TypeFonctionPersonnel F = AFonction;
    S.CreerSurModele(F, N);
  });
}

Cardinal ChercherOuCreerFonctionPersonnelImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  TXiFonctionPersonnel* T = TableCourante<TXiFonctionPersonnel>();
  if (!T) return 0;
  if (const Cardinal N = T->NumeroDeNom(ANom)) return N;
  TypeFonctionPersonnel F{};
  // The defaults come before the name, so that filling them in cannot overwrite it.
  T->InitialiserContenu(F);
  F.Nom = ANom;
  if (!CreerFonctionPersonnelImport(F)) return 0;
  // CreerFonctionPersonnelImport returns no number, so it is read from the table's current
  // article, which that call has just moved to the new record. Nothing that moves the current
  // article may be inserted between the two.
  const Cardinal N = T->Courant().NumeroArticleCourant();
  ACree = N != 0;
  return N;
}

Boolean CreerFamilleImport(const String& ANom, TEnsemble<TypeGenreFamille> AGenres, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (AppelServiceVlt<IServiceFamille>([&](IServiceFamille& S) { S.Creer(ANom, AGenres, ANumeroCree); })) return true;
  // Clears a number the service may have set before failing, so a False result comes with 0.
  // ChercherOuCreerFamilleImport relies on this when it returns N without another test.
  ANumeroCree = 0;
  return false;
}

Boolean AjouterGenreFamilleImport(Cardinal ANumeroFamille, TypeGenreFamille AGenre) {
  return AppelServiceVlt<IServiceFamille>([&](IServiceFamille& S) { S.AjouterGenre(ANumeroFamille, AGenre); });
}

Cardinal ChercherOuCreerFamilleImport(const String& ANom, TypeGenreFamille AGenre, Boolean& ACree) {
  ACree = false;
  TXiFamille* T = TableCourante<TXiFamille>();
  if (!T) return 0;
  // The name alone identifies the family and the genre is checked afterwards, so one family can
  // gather several genres without being duplicated.
  if (const Cardinal N = T->NumeroDeChamp(T->FIndexNom, &TypeFamille::Nom, ANom)) {
    // A genre outside the enumeration is never held.
    const bool Tient = static_cast<Byte>(AGenre) <= static_cast<Byte>(FAM_Cours) && T->Lire(N).GenresFamille.Contient(AGenre);
    if (Tient) return N;
    // Here ACree reports that the genre was added, not that a family is new. A family 7 without
    // the requested genre gives 7 and True when the addition succeeds, but 0 and False when it is
    // refused, although family 7 still exists.
    ACree = AjouterGenreFamilleImport(N, AGenre);
    return ACree ? N : 0;
  }
  Cardinal N = 0;
  ACree = CreerFamilleImport(ANom, TEnsemble<TypeGenreFamille>{AGenre}, N);
  return N;
}

Boolean CreerSousFamilleImport(const String& ANom, Cardinal ANumeroFamille, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (AppelServiceVlt<IServiceSousFamille>([&](IServiceSousFamille& S) { S.Creer(ANom, ANumeroFamille, ANumeroCree); }))
    return true;
  // Same rule as for the families: a failure hands back 0, whatever the service had written.
  ANumeroCree = 0;
  return false;
}

Boolean CreerSousFamilleEtAccederImport(const String& ANom, Cardinal ANumeroFamille) {
  Cardinal N = 0;
  TXiSousFamille* T = TableCourante<TXiSousFamille>();
  // The operands are evaluated from left to right, so the creation comes first and the move to the
  // new record last. False can therefore also mean that the sub-family was created but could not
  // be made current.
  return CreerSousFamilleImport(ANom, ANumeroFamille, N) && T && N != 0 && T->Courant().Acceder(N);
}

Boolean CreerRelationFamilleImport(Cardinal ANumeroSousFamille, Cardinal ANumeroElement, TypeGenreFamille AGenre,
                                   Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // The service takes the genre before the element, the reverse of this function's own parameters.
  if (AppelServiceVlt<IServiceRelationFamille>(
          [&](IServiceRelationFamille& S) { S.Creer(ANumeroSousFamille, AGenre, ANumeroElement, ANumeroCree); }))
    return true;
  ANumeroCree = 0;
  return false;
}

Cardinal ChercherOuCreerSousFamilleImport(const String& ANom, Cardinal ANumeroFamille, Boolean& ACree) {
  ACree = false;
  const TXiFamille* Familles = TableCourante<TXiFamille>();
  const TXiSousFamille* T = TableCourante<TXiSousFamille>();
  TypeFamille Famille{};
  // LireSiExiste must run before the test of Famille.Nom, since it fills that record. The cheaper
  // tests come first and avoid a read for family 0 or an empty name.
  if (!Familles || !T || ANumeroFamille == 0 || ANom.empty() || !Familles->LireSiExiste(ANumeroFamille, Famille) ||
      Famille.Nom.empty())
    return 0;
  // The name is searched within its family, so two families may each have a sub-family of the same
  // name.
  TypeSousFamille Cle{};
  Cle.NumeroFamille = ANumeroFamille;
  Cle.Nom = ANom;
  const auto Chercher = [&] { return T->NumeroDeCle(T->FIndexFamilleNom, Cle, 2); };
  if (const Cardinal N = Chercher()) return N;
  // This call gives no number back, hence the second search just after it with the same key.
  if (!CreerSousFamilleEtAccederImport(ANom, ANumeroFamille)) return 0;
  const Cardinal N = Chercher();
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerRelationFamilleImport(Cardinal ANumeroFamille, Cardinal ANumeroSousFamille,
                                              Cardinal ANumeroElement, TypeGenreFamille AGenre, Boolean& ACree) {
  ACree = false;
  const TXiFamille* Familles = TableCourante<TXiFamille>();
  const TXiRelationFamille* T = TableCourante<TXiRelationFamille>();
  // ANumeroFamille serves this existence check only. The search and the creation use the
  // sub-family, so the caller has to pass a sub-family that belongs to that family.
  if (!Familles || !T || ANumeroFamille == 0 || !Familles->ArticleExiste(ANumeroFamille)) return 0;
  if (const Cardinal N = T->ChercherRelation(ANumeroSousFamille, ANumeroElement, AGenre)) return N;
  Cardinal N = 0;
  // ACree is the service's acceptance, and N is reset to 0 by the called function on failure, so
  // the two agree when the link is refused.
  ACree = CreerRelationFamilleImport(ANumeroSousFamille, ANumeroElement, AGenre, N);
  return N;
}

}  // namespace qv
