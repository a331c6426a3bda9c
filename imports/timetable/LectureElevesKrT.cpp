/*
 * Turns the student, group-membership and subject-choice records of a timetable export into base
 * students and rows of the run's import tables. The first import creates the students it does not
 * find, the update compares known students with the export and queues their class and group
 * changes, and both share one reader for the detail fields. A student matched only approximately
 * is not written to the base but staged through the correspondence matcher. Classes, groups and,
 * for exports from 2011, the membership table must be loaded before the students, because the
 * student readers look groups up and stamp memberships that already exist. Failures to write are
 * collected by name and do not stop the run.
 */
#include "imports/timetable/LectureElevesKrT.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "imports/MAJClassePostImport.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

// The current base's school year; 0 and 0 without one.
void DatesAnnee(TDateTime& APremiere, TDateTime& ADerniere) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* Annee = B ? B->Parametres<TParametresAnnee>() : nullptr;
  APremiere = Annee ? Annee->GetPremiereDate() : 0;
  ADerniere = Annee ? Annee->GetDerniereDate() : 0;
}

// The relations of that student ident.
TCardinalDynArray RelationsDeEleveKrT(const TXiRelationGroupeEleveKrT& ARelations, Cardinal AIdentKrT) {
  // The article numbers come back as a separate list, so callers can modify the relations while
  // they loop over it.
  return ARelations.ListeNumerosDeChamp(ARelations.FIndexIdentEleveKRT, &TypeRelationGroupeEleveKrT::IdentEleveKRT,
                                        AIdentKrT);
}

// The base article of the identifier a correspondence table gives for the product's identifier;
// 0 when none.
template <class TTable>
Cardinal ParCorrespondance(const std::unique_ptr<TXiCorrespondanceKrT_VLT>& ACorrespondance, Cardinal AIdentKrT) {
  // Two steps: the correspondence table turns the product's identifier into a base identifier,
  // then the base table turns that into an article number. Identifiers and article numbers are
  // different numberings, and the student record stores the second.
  const TTable* Table = TableCourante<TTable>();
  const Cardinal Ident = ACorrespondance && AIdentKrT != 0 ? ACorrespondance->IdentVLT(AIdentKrT) : 0;
  return Table && Ident != 0 ? Table->NumeroDeIdent(Ident) : 0;
}

// The base MEF of the import's MEF of that identifier; 0 when none.
Cardinal MEFBase(const TTablesKrT& ATables, Cardinal AIdentKrT) {
  // The import's MEF row already holds the base article number, so no second lookup is needed
  // here, unlike in ParCorrespondance.
  if (!ATables.XiMEFKrT || AIdentKrT == 0) return 0;
  const Cardinal N = NumeroKrTDIdent(*ATables.XiMEFKrT, AIdentKrT);
  return N != 0 ? ATables.XiMEFKrT->Lire(N).NumeroVLT : 0;
}

// The first row of the current base's table T whose text field equals ATexte ignoring case and
// accents; 0 when none.
template <class T, class R>
Cardinal NumeroDeTexte(String R::*AChamp, const String& ATexte) {
  // The table is walked from the start on each call, and with several equal texts the first one
  // met wins.
  const T* Table = TableCourante<T>();
  if (!Table) return 0;
  TypeParcoursXi P;
  Table->InitialiserParcours(P);
  R L;
  while (Table->SuivantEtLire(P, L))
    if (TextesEgaux(L.*AChamp, ATexte, STX_SansCasseNiAccents)) return P.FNumero;
  return 0;
}

// Another student of that private number; 0 when none.
Cardinal AutreEleveDeIdPrv(const TXiEleve& AEleves, Cardinal AIdPrv, Cardinal AEleve) {
  // The student himself is left out of the search, so giving him the number he already holds takes
  // it from nobody.
  TypeParcoursXi P;
  AEleves.InitialiserParcours(P);
  TypeEleve L;
  while (AEleves.SuivantEtLire(P, L))
    if (L.IdPrv == AIdPrv && P.FNumero != AEleve) return P.FNumero;
  return 0;
}

// APresent separates a missing field from a field that holds 0. Callers try a second field only
// when the first is missing, so a present 0 ends the search.
Cardinal NombreFacultatif(TFichierDBase& AFichier, const String& AChamp, bool& APresent) {
  APresent = AFichier.ChampExiste(AChamp);
  return APresent ? EntierKrT(AFichier, AChamp) : 0;
}

}  // namespace

// Entries are "name first-name" texts. A name here does not mean that the student is absent from
// the base: one created with his bare identity is listed too when his address or his full record
// is refused.
std::vector<String> ElevesNonEcritsKrT;

namespace {

// In the matching, the base's reference articles of a staged student become the matcher's
// staged ones (found or made in the correspondence base); 0 stays 0.
void StagerReferencesEleveKrT(TUtilitaireCorrespondanceEleve& M, TypeCoordonnees& AAdresse, TypeEleve& AEleve) {
  // Each line replaces a base article number by a staged one in the same field, so this must run
  // once, after everything that reads or compares base numbers. The default establishment and the
  // leaving regime are not treated here because LireDetailsEleveKrT stages them at its start.
  TypeInfoNaissance& N = AEleve.InfoNaissance;
  N.NumeroVilleNaissance = M.ChercherOuCreerVille(N.NumeroVilleNaissance);
  N.NumeroPaysNat = M.ChercherOuCreerPays(N.NumeroPaysNat);
  N.NumeroPaysNaissance = M.ChercherOuCreerPays(N.NumeroPaysNaissance);
  AAdresse.NumeroVille = M.ChercherOuCreerVille(AAdresse.NumeroVille);
  AAdresse.NumeroPays = M.ChercherOuCreerPays(AAdresse.NumeroPays);
  AEleve.ScolariteActive.NumeroMEF = M.ChercherOuCreerMEF(AEleve.ScolariteActive.NumeroMEF);
  AEleve.ScolaritePrecedente.NumeroMEF = M.ChercherOuCreerMEF(AEleve.ScolaritePrecedente.NumeroMEF);
  AEleve.ScolariteActive.NumeroStatutEleve = M.ChercherOuCreerStatutEleve(AEleve.ScolariteActive.NumeroStatutEleve);
  AEleve.ScolaritePrecedente.NumeroStatutEleve =
      M.ChercherOuCreerStatutEleve(AEleve.ScolaritePrecedente.NumeroStatutEleve);
  AEleve.NumeroMotifDeSortie = M.ChercherOuCreerMotifDeSortie(AEleve.NumeroMotifDeSortie);
  AEleve.NumeroProvenance = M.ChercherOuCreerProvenance(AEleve.NumeroProvenance);
  AEleve.ScolariteActive.NumeroRegimeEleve = M.ChercherOuCreerRegimeEleve(AEleve.ScolariteActive.NumeroRegimeEleve);
}

// 6. The product regime of the record, when the import knows it and it names another base regime
// than the student's: that regime, its meals on the days the school is open.
void LireRegimeEleveKrT(TFichierDBase& AFichier, const TTablesKrT& T, TypeEleve& AEleve) {
  // Works on base article numbers, so it has to come before the references are staged.
  if (!T.XiRegimeEleveKrt) return;
  bool Present = false;
  Cardinal Ident = NombreFacultatif(AFichier, u"IREGIME", Present);
  // REGIME_0 is consulted only when the IREGIME field is missing and the import has regimes. An
  // IREGIME of 0 means no regime and leaves the student as he is.
  if (!Present) Ident = T.XiRegimeEleveKrt->NombreArticles() > 0 ? NombreFacultatif(AFichier, u"REGIME_0", Present) : 0;
  TypeRegimeEleveKrt R;
  if (Ident == 0 || !T.XiRegimeEleveKrt->LireSiExiste(NumeroKrTDIdent(*T.XiRegimeEleveKrt, Ident), R)) return;
  const TXiRegimeEleve* Regimes = TableCourante<TXiRegimeEleve>();
  const Cardinal Regime = Regimes && R.IdentRegimeEleveVLT != 0 ? Regimes->NumeroDeIdent(R.IdentRegimeEleveVLT) : 0;
  // When the regime is unchanged the weekly meals are not rebuilt, so days set individually for
  // the student survive.
  if (Regime == 0 || Regime == AEleve.ScolariteActive.NumeroRegimeEleve) return;
  AEleve.ScolariteActive.NumeroRegimeEleve = Regime;
  const TypeRepasEleve Repas = Regimes->Lire(Regime).GenreRegime;
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* Grille = B ? B->Parametres<TParametresGrille>() : nullptr;
  // All seven days are rewritten: an open day gets the regime's meals, a closed day gets none.
  // With five open days, five entries carry the meals and two are blank; without grid parameters
  // all seven are blank.
  for (Integer J = 0; J < 7; ++J)
    AEleve.RegimeHebdomadaire[TypeJourGrille(J)] =
        Grille && Grille->GetJoursOuvres()[size_t(J)] ? Repas : TypeRepasEleve{};
}

// The fields common to the student readers; with AStage (the matching mode) the student's
// references are the correspondence base's.
void LireDetailsEleveKrT(TFichierDBase& AFichier, const TTablesKrT& T, TUtilitaireCorrespondanceEleve* AStage,
                         TypeCoordonnees& AAdresse, TypeEleve& AEleve) {
  // AEleve must already hold its starting values, either defaults, the base student or the copied
  // candidate. Most fields are replaced only when the export has them, so what is missing there
  // keeps the starting value.
  bool Present = false;
  // 1.
  if (AStage) {
    // These two references are not read from the export, so they can be staged at once. The others
    // wait for the end, when their base numbers are final.
    AEleve.NumeroDefautEtablissementBase = AStage->ChercherOuCreerEtablissementBase(AEleve.NumeroDefautEtablissementBase);
    AEleve.ScolariteActive.NumeroRegimeSortie = AStage->ChercherOuCreerRegimeSortie(AEleve.ScolariteActive.NumeroRegimeSortie);
  }
  // 2. Birth.
  if (const String Lieu = AFichier.LireChaine(u"LIEUN"); !Lieu.empty()) {
    // A place name takes precedence over the identifier. A name that matches no town leaves the
    // previous town in place and IVILLENAIS is not tried.
    if (const Cardinal N = NumeroDeTexte<TXiVille>(&TypeVille::Libelle, Lieu); N != 0)
      AEleve.InfoNaissance.NumeroVilleNaissance = N;
  } else if (AFichier.ChampExiste(u"IVILLENAIS")) {
    // Through the identifier, an unmatched town does clear the previous one, since the result is
    // stored even when it is 0.
    AEleve.InfoNaissance.NumeroVilleNaissance =
        ParCorrespondance<TXiVille>(T.XiCorrespondanceVilleKrT, EntierKrT(AFichier, u"IVILLENAIS"));
  }
  // Nationality follows the same rule as the birth town: the text first, the identifier only when
  // the text is empty.
  if (const String Nat = AFichier.LireChaine(u"NAT"); !Nat.empty()) {
    if (const Cardinal N = NumeroDeTexte<TXiPays>(&TypePays::Nom, Nat); N != 0) AEleve.InfoNaissance.NumeroPaysNat = N;
  } else if (AFichier.ChampExiste(u"IPAYSNAT")) {
    AEleve.InfoNaissance.NumeroPaysNat = ParCorrespondance<TXiPays>(T.XiCorrespondancePaysKrT, EntierKrT(AFichier, u"IPAYSNAT"));
  }
  if (AFichier.ChampExiste(u"IPAYSNAIS"))
    AEleve.InfoNaissance.NumeroPaysNaissance =
        ParCorrespondance<TXiPays>(T.XiCorrespondancePaysKrT, EntierKrT(AFichier, u"IPAYSNAIS"));
  // Assigned without a test for the field, so the starting value never survives this line.
  AEleve.InfoNaissance.Sexe = AFichier.LireNombre(u"SEXE") != 0;
  // 3. MEF.
  Cardinal IdentMEF = NombreFacultatif(AFichier, u"IMEF", Present);
  // IdentMEF is kept beyond this step, because it also serves as the default for the previous
  // schooling.
  if (!Present) IdentMEF = NombreFacultatif(AFichier, u"IMEF_0", Present);
  // Stored in every case: an identifier of 0, or one the import does not know, clears the current
  // MEF.
  AEleve.ScolariteActive.NumeroMEF = MEFBase(T, IdentMEF);
  if (AFichier.ChampExiste(u"RED")) AEleve.ScolariteActive.Redoublant = AFichier.LireNombre(u"RED") != 0;
  // 4. Address.
  for (const auto& [Champ, Ligne] : {std::pair{u"ADRESSE1", &TypeCoordonnees::Adresse1}, std::pair{u"ADRESSE2", &TypeCoordonnees::Adresse2},
                                     std::pair{u"ADRESSE3", &TypeCoordonnees::Adresse3}, std::pair{u"ADRESSE4", &TypeCoordonnees::Adresse4},
                                     std::pair{u"CODEPOST", &TypeCoordonnees::CodePostal}})
    if (const String V = AFichier.LireChaine(Champ); !V.empty()) AAdresse.*Ligne = V;
  // The town is judged by its value and the country by the presence of its field: an IVILLE of 0
  // keeps the town already there, while an IPAYS of 0 clears the country.
  if (const Cardinal Ville = EntierKrT(AFichier, u"IVILLE"); Ville != 0)
    AAdresse.NumeroVille = ParCorrespondance<TXiVille>(T.XiCorrespondanceVilleKrT, Ville);
  if (AFichier.ChampExiste(u"IPAYS"))
    AAdresse.NumeroPays = ParCorrespondance<TXiPays>(T.XiCorrespondancePaysKrT, EntierKrT(AFichier, u"IPAYS"));
  if (AFichier.ChampExiste(u"TELEPHON")) AAdresse.TelephonePortable.Numero = AFichier.LireChaine(u"TELEPHON");
  if (AFichier.ChampExiste(u"MAIL")) AAdresse.Email = AFichier.LireChaine(u"MAIL");
  // Depends on the phone number read just above. An authorisation can be granted here but not
  // withdrawn: with SMSAutorise already true, an SMSEnvoye of 0 changes nothing. The e-mail
  // authorisation below works the same way.
  if (!AAdresse.SMSAutorise && !AAdresse.TelephonePortable.Numero.empty() && AFichier.ChampExiste(u"SMSEnvoye"))
    AAdresse.SMSAutorise = AFichier.LireNombre(u"SMSEnvoye") != 0;
  if (!AAdresse.EmailAutorise && !AAdresse.Email.empty() && AFichier.ChampExiste(u"AUTEMAIL"))
    AAdresse.EmailAutorise = AFichier.LireNombre(u"AUTEMAIL") != 0;
  // 5.
  if (AFichier.ChampExiste(u"DATESORT")) AEleve.DateSortieEtablissement = AFichier.LireDate(u"DATESORT");
  if (AFichier.ChampExiste(u"MOTIFSORTI"))
    AEleve.NumeroMotifDeSortie =
        ParCorrespondance<TXiMotifDeSortie>(T.XiCorrespondanceMotifSortieKrT, EntierKrT(AFichier, u"MOTIFSORTI"));
  if (AFichier.ChampExiste(u"PROVENANCE"))
    AEleve.NumeroProvenance =
        ParCorrespondance<TXiProvenance>(T.XiCorrespondanceProvenanceKrT, EntierKrT(AFichier, u"PROVENANCE"));
  // Only 1 counts as yes here, whereas the repeat-year fields accept any value other than 0.
  if (AFichier.ChampExiste(u"ADHTRANS")) AEleve.AdhesionTransport = AFichier.LireNombre(u"ADHTRANS") == 1;
  LireRegimeEleveKrT(AFichier, T, AEleve);
  // 7. Current schooling, 8. previous schooling.
  const bool AvecStatuts = T.XiCorrespondanceStatutEleveKrT && T.XiCorrespondanceStatutEleveKrT->NombreArticles() > 0;
  // With an empty status table no identifier could be translated, so the statuses are left alone
  // instead of being cleared to 0.
  if (AvecStatuts && AFichier.ChampExiste(u"STATUT_0"))
    AEleve.ScolariteActive.NumeroStatutEleve =
        ParCorrespondance<TXiStatutEleve>(T.XiCorrespondanceStatutEleveKrT, EntierKrT(AFichier, u"STATUT_0"));
  // Comes after RED on purpose of order: when an export has both fields, RED_0 decides.
  if (AFichier.ChampExiste(u"RED_0")) AEleve.ScolariteActive.Redoublant = AFichier.LireNombre(u"RED_0") != 0;
  // The schooling dates lose their time of day and become whole days.
  if (AFichier.ChampExiste(u"DEBSCO_0")) AEleve.ScolariteActive.DateDebutScolarite = std::trunc(AFichier.LireDate(u"DEBSCO_0"));
  if (AFichier.ChampExiste(u"FINSCO_0")) AEleve.ScolariteActive.DateFinScolarite = std::trunc(AFichier.LireDate(u"FINSCO_0"));
  if (AvecStatuts && AFichier.ChampExiste(u"STATUT_1"))
    AEleve.ScolaritePrecedente.NumeroStatutEleve =
        ParCorrespondance<TXiStatutEleve>(T.XiCorrespondanceStatutEleveKrT, EntierKrT(AFichier, u"STATUT_1"));
  if (AFichier.ChampExiste(u"DEBSCO_1"))
    AEleve.ScolaritePrecedente.DateDebutScolarite = std::trunc(AFichier.LireDate(u"DEBSCO_1"));
  if (AFichier.ChampExiste(u"FINSCO_1")) AEleve.ScolaritePrecedente.DateFinScolarite = std::trunc(AFichier.LireDate(u"FINSCO_1"));
  // Without an IMEF_1 field the previous MEF takes the current one: IMEF 12 alone gives 12 for
  // both years. A present IMEF_1 of 0 clears the previous MEF instead.
  AEleve.ScolaritePrecedente.NumeroMEF =
      MEFBase(T, AFichier.ChampExiste(u"IMEF_1") ? EntierKrT(AFichier, u"IMEF_1") : IdentMEF);
  if (const String Classe = AFichier.LireChaine(u"CLASSE_1"); !Classe.empty()) AEleve.ScolaritePrecedente.NomClasse = Classe;
  // 9.
  if (AFichier.ChampExiste(u"DATEMSCO")) AEleve.DateModifSconet = AFichier.LireDate(u"DATEMSCO");
  Cardinal Sconet = NombreFacultatif(AFichier, u"IDSCONET", Present);
  if (!Present) Sconet = EntierKrT(AFichier, u"NETAB");
  // An identifier already held by the student is never replaced; the export only fills a 0.
  if (Sconet != 0 && AEleve.IdentSconet == 0) AEleve.IdentSconet = Sconet;
  // Must stay last: the lines above write base article numbers, which would be mistaken for staged
  // ones if they were written after this call.
  if (AStage) StagerReferencesEleveKrT(*AStage, AAdresse, AEleve);
}

// Exports from 2011 give the memberships in their own table.
bool RelationsGroupesDepuis2011() {
  // The data may come from either of two sources, and reaching 2011 for one of them is enough. The
  // answer chooses between the membership table and the numbered IG fields of the student record.
  return TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(2011) ||
         TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeZQAnnee(2011);
}

bool AppelEleve(const std::function<void(IServiceEleve&)>& AOperation) { return AppelGarde(&GetServiceEleve, AOperation); }

}  // namespace

namespace {

// The run's student matcher, or none.
TUtilitaireCorrespondanceEleve* CorrespondanceElevesKrT() {
  // Without a matcher the callers go on as if no approximate match existed.
  return ContexteLectureKrT ? ContexteLectureKrT->CorrespondanceEleves : nullptr;
}

bool DonneeChoisie(TypeDonneeImportKRT ADonnee) { return ContexteLectureKrT && ContexteLectureKrT->Contient(ADonnee); }

// The base class an import class stands for; 0 when none.
Cardinal ClasseBaseDeKrT(const TTablesKrT& T, Cardinal ANumeroClasseKrT) {
  // Goes from the import class to its base identifier, then to the article number. The 0 it can
  // give is passed on to the matcher as the class.
  const TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!Classes || !T.XiClasseKrT || ANumeroClasseKrT == 0) return 0;
  const Cardinal Ident = T.XiClasseKrT->Lire(ANumeroClasseKrT).IdentClasseVLT;
  return Ident != 0 ? Classes->NumeroDeIdent(Ident) : 0;
}

// The matcher's two searches for a record that no base student matches exactly: the same national
// number, then, only without one, two elements of the identity in the class the record gives.
// The candidate base student; 0 when neither found one.
Cardinal CandidatCorrespondanceKrT(TUtilitaireCorrespondanceEleve& M, const TypeEleve& AEleve, Cardinal AClasse) {
  // A record whose national number is filled but matches nobody gets no second search; the looser
  // search on identity elements is kept for records without a number.
  Cardinal Ligne = 0;
  bool Trouve = M.TrouverElevesDeMemeNumeroNational(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date,
                                                    AEleve.NumeroNational, Ligne);
  if (!Trouve && AEleve.NumeroNational.empty())
    Trouve = M.TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date,
                                                                     AClasse, Ligne);
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  // The candidate is read from the cursor of the students' table, not from Ligne, so nothing may
  // move that cursor between the search and this line.
  return Trouve && Eleves ? Eleves->Courant().NumeroArticleCourant() : 0;
}

// The record becomes a copy of the candidate, under the identity the export gives him.
void CopierCandidatKrT(Cardinal ACandidat, TypeEleve& AEleve) {
  // The whole record is replaced, so AEleve must already hold the export's identity, and the
  // detail fields must be read afterwards or they would be lost. ACandidat must not be 0.
  TypeEleve Copie = TableCourante<TXiEleve>()->Lire(ACandidat);
  Copie.Nom = AEleve.Nom;
  Copie.Prenom = AEleve.Prenom;
  Copie.NumeroNational = AEleve.NumeroNational;
  Copie.InfoNaissance.Date = AEleve.InfoNaissance.Date;
  AEleve = Copie;
}

// The student staged in the correspondence base; a refusal (journalled and counted by the
// matcher) lists him among the students not written. 0 then.
Cardinal StagerEleveKrT(TUtilitaireCorrespondanceEleve& M, const TypeEleve& AEleve, const TypeCoordonnees& AAdresse) {
  const Cardinal Stage = M.ChercherOuCreerEleveSansAuthentifiants(AEleve, AAdresse);
  if (Stage == 0) ElevesNonEcritsKrT.push_back(AEleve.Nom + u" " + AEleve.Prenom);
  return Stage;
}

// The export's private number below 99999 given to the student, taken away first from any other
// student holding it.
void ModifierIdPrvEleveKrT(TFichierDBase& AFichier, TXiEleve& AEleves, Cardinal AEleve) {
  // Numbers from 99999 up are refused, so the student then keeps the one he has.
  if (!AFichier.ChampExiste(u"IDPRV")) return;
  const Cardinal IdPrv = EntierKrT(AFichier, u"IDPRV", 99999);
  if (IdPrv >= 99999) return;
  // The other holder is moved to the largest Cardinal first, so two students never share a number.
  // If article 7 holds 4012 and it is due to article 9, 7 loses it before 9 receives it. That
  // replacement value is above 99999, which lets a later update give article 7 a number again.
  if (const Cardinal Autre = AutreEleveDeIdPrv(AEleves, IdPrv, AEleve); Autre != 0)
    AppelEleve([&](IServiceEleve& S) { S.ModifierIdPrv(Autre, static_cast<Cardinal>(-1)); });
  AppelEleve([&](IServiceEleve& S) { S.ModifierIdPrv(AEleve, IdPrv); });
}

}  // namespace

// A record ends in one of three ways: an exact match on name, first name and birth date changes
// nothing, an approximate match is staged, and any other record creates a base student.
Integer LireElevesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiCoordonnees* Adresses = TableCourante<TXiCoordonnees>();
  if (!T || !T->XiEleveKrT || !Eleves || !Adresses) return 0;
  // 1.
  TypeEleve E;
  // Starting from the table's defaults gives a defined value to the fields that the export does
  // not have.
  Eleves->InitialiserContenu(E);
  TypeCoordonnees A;
  Adresses->InitialiserContenu(A);
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  E.Nom = AFichier.LireChaine(u"NOM");
  E.Prenom = AFichier.LireChaine(u"PRENOM");
  E.NumeroNational = AFichier.LireChaine(u"NNA");
  E.InfoNaissance.Date = AFichier.LireDate(u"DATEN");
  const Cardinal IdentClasse = EntierKrT(AFichier, u"ICLASSE");
  // IdentClasse is the export's identifier and NClasseKrT the article of the class in the import.
  // The second is 0 when the import did not keep the class, and the tests below rely on it.
  const Cardinal NClasseKrT = T->XiClasseKrT ? T->XiClasseKrT->NumeroDeIdent(IdentClasse) : 0;
  // 2. A student already in the base is left untouched.
  if (Eleves->ChercherParNomPrenomNaissance(E.Nom, E.Prenom, E.InfoNaissance.Date) != 0) return 0;
  // 3. A base student known under another identity: the matching mode.
  TUtilitaireCorrespondanceEleve* M = DonneeChoisie(I_KRT_Eleve) ? CorrespondanceElevesKrT() : nullptr;
  // The import class is translated first because the matcher compares with base students, whose
  // classes are base articles.
  const Cardinal Candidat = M ? CandidatCorrespondanceKrT(*M, E, ClasseBaseDeKrT(*T, NClasseKrT)) : 0;
  // From here on, a non-null M means both that the matching mode is on and that Candidat is valid.
  if (Candidat == 0) M = nullptr;
  // 4.
  String Prenom2 = AFichier.LireChaine(u"PRENOM2");
  String Prenom3 = AFichier.LireChaine(u"PRENOM3");
  if (M) {
    // The candidate's own second and third first names are needed by the next call, so E receives
    // the export's only after it.
    CopierCandidatKrT(Candidat, E);
    TraiterPrenomsEleveImportDonnees(E.Prenom, E.Prenom2, E.Prenom3, Prenom2, Prenom3);
  }
  E.Prenom2 = Prenom2;
  E.Prenom3 = Prenom3;
  // Placed after the candidate copy, so that the export's values overlay his.
  LireDetailsEleveKrT(AFichier, *T, M, A, E);
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  // 5.
  if (M) {
    const Cardinal Stage = StagerEleveKrT(*M, E, A);
    if (Stage == 0) return 0;
    // Without a kept class no student row is written, but the groups below are still assigned.
    if (NClasseKrT != 0) {
      TypeEleveKrT L{};
      L.NumEleveVLT = Candidat;
      // The row is looked up by base student. When one exists, its export identifier and staged
      // number stay, and only the class and a non-zero leaving date are renewed; this avoids a
      // second row for the same student.
      const Cardinal N = T->XiEleveKrT->ChercherEtLireDeCle(T->XiEleveKrT->FIndexNumEleveVLT, L, 1);
      L.IdClasseKrT = IdentClasse;
      if (E.DateSortieEtablissement != 0) L.DateSortieEtablissement = E.DateSortieEtablissement;
      if (N != 0) {
        T->XiEleveKrT->Modifier(N, L);
      } else {
        L.IdentKrT = Ident;
        L.NumEleveCorrespondance = Stage;
        T->XiEleveKrT->Creer(L);
      }
    }
    // The memberships receive the staged number in NumEleveCorrespondance, not a base article.
    AffecterGroupesEleveKrT(AFichier, Ident, Stage, true, RelationsGroupesDepuis2011());
    return 0;
  }
  // 6.
  Cardinal Nouveau = 0;
  // The student is created with his identity alone, which yields the article number that the
  // remaining writes need.
  const bool Cree = AppelGardeCreation<TXiEleve>(&GetServiceEleve, [&](IServiceEleve& S, Cardinal& N) {
    S.CreerDansClasse(E.Nom, E.Prenom, E.InfoNaissance.Date, 0, N);
    Nouveau = N;
  });
  if (!Cree || Nouveau == 0) {
    ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
    return 0;
  }
  // E was built from defaults and now serves as the model for the full write. What the creation
  // allotted, such as the authenticators, the private number and the identifier, must be copied
  // into it first, or the model would carry defaults in those fields.
  const TypeEleve Base = Eleves->Lire(Nouveau);
  E.NumeroAuthentifiant = Base.NumeroAuthentifiant;
  E.NumeroAuthentifiantENT = Base.NumeroAuthentifiantENT;
  E.NumeroAuthentifiantCAS = Base.NumeroAuthentifiantCAS;
  E.IdPrv = Base.IdPrv;
  E.EstExtrait = Base.EstExtrait;
  E.Ident = Base.Ident;
  Cardinal NAdresse = 0;
  // Kept aside because E gets the base's leaving date back before the write.
  const TDateTime Sortie = E.DateSortieEtablissement;
  // The address comes first, since the student record refers to it by number. If it fails, the
  // student keeps his bare identity, yet his leaving date, row and groups are still handled below.
  if (AppelGardeCreation<TXiCoordonnees>(&GetServiceCoordonnees,
                                         [&](IServiceCoordonnees& S, Cardinal& N) { S.CreerSurModele(A, N); NAdresse = N; }) &&
      NAdresse != 0) {
    E.NumeroCoordonnees = NAdresse;
    // The leaving date goes through its own operation below.
    E.DateSortieEtablissement = Base.DateSortieEtablissement;
    if (!AppelEleve([&](IServiceEleve& S) { S.ModifierSurModele(Nouveau, E, false, false); }))
      ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
    ModifierIdPrvEleveKrT(AFichier, *Eleves, Nouveau);
  } else {
    ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
  }
  const auto ModifierSortie = [&] {
    AppelEleve([&](IServiceEleve& S) { S.ModifierDateSortieEtablissement(Nouveau, Sortie, true); });
  };
  // Only a student present after the first day of the year gets a row and groups. With a year
  // starting on 1 September, a leaving date of 15 November passes, while 1 September itself or
  // earlier only sets the date on the student.
  if (Sortie == 0 || Sortie > Premiere) {
    TypeEleveKrT L{};
    L.IdentKrT = Ident;
    L.NumEleveVLT = Nouveau;
    L.IdClasseKrT = NClasseKrT != 0 ? IdentClasse : 0;
    if (Sortie != 0) {
      L.DateSortieEtablissement = Sortie;
      // With a kept class the leaving date is only carried in the row; without one it is applied
      // to the student at once.
      if (NClasseKrT == 0) ModifierSortie();
    }
    T->XiEleveKrT->Creer(L);
    AffecterGroupesEleveKrT(AFichier, Ident, Nouveau, false, RelationsGroupesDepuis2011());
  } else {
    ModifierSortie();
  }
  return 0;
}

namespace {

// The students' current article, put back at the end of the record.
class TGardeEleveCourantKrT {
 public:
  // The number is taken at construction, so the guard must be declared before the cursor is moved.
  explicit TGardeEleveCourantKrT(TXiEleve& AEleves) : FEleves(AEleves), FNumero(AEleves.Courant().NumeroArticleCourant()) {}
  ~TGardeEleveCourantKrT() {
    // A destructor that lets an exception out ends the program, so a failed return to the old
    // article is ignored.
    try {
      FEleves.Courant().Acceder(FNumero);
    } catch (const Exception&) {
    }
  }
  // A copy would put the cursor back a second time, at the end of its own life.
  TGardeEleveCourantKrT(const TGardeEleveCourantKrT&) = delete;
  TGardeEleveCourantKrT& operator=(const TGardeEleveCourantKrT&) = delete;

 private:
  TXiEleve& FEleves;
  Cardinal FNumero;
};

// The day an update's changes are reckoned from: today within the base's year, else the year's
// first date.
TDateTime DateReferenceMAJKrT() {
  // With a year from 1 September to 5 July, 12 November stays 12 November, while both 20 August
  // and 10 July give 1 September. A day after the year goes back to its start, not to its end.
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  const TDateTime Jour =
      std::floor(ContexteLectureKrT && ContexteLectureKrT->Aujourdhui > 0 ? ContexteLectureKrT->Aujourdhui : Date());
  return Jour > std::floor(Derniere) || Jour < std::floor(Premiere) ? std::floor(Premiere) : Jour;
}

// A row of the post-import class update; one equal to a row there already (the pupil's title
// row) is that row.
void StockerMAJClasse(TXiMAJClassePostImport& ATable, const TypeMAJClassePostImport& ALigne) {
  try {
    ATable.Creer(ALigne);
  } catch (const Exception&) {
  }
}

// 6. The class change of the base student under the cursor: from AAncienne (0: none) to ANouvelle,
// a product class's article number when AKrT, 0 for leaving his class.
void AjouterChangementClasseKrT(const TypeEleve& AEleve, Cardinal AAncienne, Cardinal ANouvelle, bool AKrT,
                                TDateTime AReference) {
  // The student must be under the cursor of the students' table, because the date of the last
  // graded work is asked for the current student.
  TXiMAJClassePostImport* Table = TableMAJClassePostImport();
  if (!Table) return;
  TypeMAJClassePostImport Titre{};
  Titre.IdentEleveVLT = AEleve.Ident;
  Titre.EnLigneTitre = true;
  TypeMAJClassePostImport L{};
  L.IdentEleveVLT = AEleve.Ident;
  L.NumeroOldRessource = AAncienne;
  L.NumeroNewRessource = ANouvelle;
  L.NewRessourceEstKrT = AKrT;
  L.RessourceClasse = true;
  TDateTime Sortie = 0;
  if (AAncienne != 0) {
    // The old class is kept until after the last graded work. With a reference of 12 November and
    // work on 20 November, he leaves on the 21st and enters the new class on the 22nd; work on 3
    // November would leave the 12th unchanged.
    Sortie = AReference;
    if (const TDateTime Devoir = DateDernierDevoirNoteDeLEleveCourant(DateSansFin); Devoir > 0)
      Sortie = std::max(Sortie, std::floor(Devoir) + 1);
  } else {
    TDateTime Premiere = 0, Derniere = 0;
    DatesAnnee(Premiere, Derniere);
    // Without an old class the entry falls on the reference day, as the day before it is stored as
    // the leaving date. The year's first day is the lower limit: a reference of 1 September gives
    // an entry on the 2nd.
    Sortie = std::max(std::floor(Premiere), AReference - 1);
  }
  // The proposed dates start at their earliest allowed values, and the entry is the day after the
  // leaving.
  L.DateMinSortie = L.DateSortie = Sortie;
  L.DateMinEntree = L.DateEntree = Sortie + 1;
  StockerMAJClasse(*Table, Titre);
  StockerMAJClasse(*Table, L);
}

// The base group of that import group's name; 0 when none. An unnamed group of the numbered
// fields stands for the base group the import linked it with.
Cardinal GroupeBaseDeKrT(const TypeGroupeKrT& AGroupe) {
  const TXiGroupe* Groupes = TableCourante<TXiGroupe>();
  if (!Groupes) return 0;
  // A named group that the base does not have gives 0, even if IdentGroupeVLT is filled.
  if (!AGroupe.NOM.empty()) return Groupes->ChercherParNom(AGroupe.NOM);
  return AGroupe.IdentGroupeVLT != 0 ? Groupes->NumeroDeIdent(AGroupe.IdentGroupeVLT) : 0;
}

// 7. The group changes of the base student under the cursor: the groups he has on the reference
// date against those the export gives him.
void AjouterChangementsGroupesKrT(TFichierDBase& AFichier, const TTablesKrT& T, Cardinal AIdentKrT, Cardinal AEleve,
                                  Cardinal AStage, TDateTime AReference) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesEleveVlt* Requetes = B ? B->Requetes<TRequetesEleveVlt>() : nullptr;
  if (!Requetes || !T.XiGroupeKrT) return;
  // Starts as all the groups held on the reference date; what the steps below do not remove is
  // what he leaves.
  TypeEnsembleCardinal Sorties = Requetes->GroupesDEleveALaDate(AEleve, 0, AReference);
  {
    // Named GAEV groups that exist in the base are taken out of the departures, and Prendre keeps
    // them out of the entries, so no change is proposed for them either way.
    TypeParcoursXi P;
    T.XiGroupeKrT->InitialiserParcours(P);
    TypeGroupeKrT G;
    while (T.XiGroupeKrT->SuivantEtLire(P, G))
      if (G.GAEV && !G.NOM.empty())
        if (const Cardinal N = GroupeBaseDeKrT(G); N != 0) Sorties.Retirer(N);
  }
  // Entrees holds base articles and EntreesKrT import articles, for groups the base does not have
  // yet. The same number means different groups in the two sets.
  TypeEnsembleCardinal Entrees, EntreesKrT;
  const auto Prendre = [&](Cardinal AIdentGroupe) {
    const Cardinal N = T.XiGroupeKrT->NumeroDeIdent(AIdentGroupe);
    if (N == 0) return;
    const TypeGroupeKrT G = T.XiGroupeKrT->Lire(N);
    const Cardinal Base = GroupeBaseDeKrT(G);
    if (Base == 0)
      EntreesKrT.Ajouter(N);
    else if (!G.GAEV)
      Entrees.Ajouter(Base);
  };
  if (RelationsGroupesDepuis2011()) {
    if (TXiRelationGroupeEleveKrT* Relations = T.XiRelationGroupeEleveKrT.get())
      for (const Cardinal N : RelationsDeEleveKrT(*Relations, AIdentKrT)) {
        TypeRelationGroupeEleveKrT R = Relations->Lire(N);
        Prendre(R.IdGroupeKrT);
        // Only a relation not yet tied to a student is stamped, with the staged number in matching
        // mode and the base article otherwise.
        if (R.NumEleveVLT == 0 && R.NumEleveCorrespondance == 0) {
          (AStage != 0 ? R.NumEleveCorrespondance : R.NumEleveVLT) = AStage != 0 ? AStage : AEleve;
          Relations->Modifier(N, R);
        }
      }
  } else {
    for (Integer I = 1; I <= 255 && AFichier.ChampExiste(u"IG" + IntToStr(I)); ++I)
      Prendre(EntierKrT(AFichier, u"IG" + IntToStr(I)));
  }
  // Groups found on both sides are no change. If he has 3 and 5 and the export gives 5 and 8, the
  // common set is 5, so he leaves 3 and enters 8. The common set is computed before either side is
  // reduced.
  TypeEnsembleCardinal Communs;
  TypeEnsembleCardinal::CalculerIntersection(Sorties, Entrees, Communs);
  Sorties.RetirerEnsemble(Communs);
  Entrees.RetirerEnsemble(Communs);
  AjouterChangementsEleve(Entrees, EntreesKrT, Sorties);
}

}  // namespace

// Never creates a base student. Exact matches are written directly, approximate ones are staged,
// and in both cases class and group differences are queued as proposals and not applied.
Integer MettreAJourElevesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiCoordonnees* Adresses = TableCourante<TXiCoordonnees>();
  if (!T || !T->XiEleveKrT || !Eleves || !Adresses) return 0;
  // 1.
  TypeEleve E;
  Eleves->InitialiserContenu(E);
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  E.Nom = AFichier.LireChaine(u"NOM");
  E.Prenom = AFichier.LireChaine(u"PRENOM");
  // Trimmed so that a number made of blanks counts as empty, which opens the matcher's second
  // search.
  E.NumeroNational = String(Trim(AFichier.LireChaine(u"NNA")));
  E.InfoNaissance.Date = AFichier.LireDate(u"DATEN");
  const Cardinal IdentClasse = EntierKrT(AFichier, u"ICLASSE");
  const Cardinal NClasseKrT = T->XiClasseKrT ? T->XiClasseKrT->NumeroDeIdent(IdentClasse) : 0;
  Cardinal NumEleve = Eleves->ChercherParNomPrenomNaissance(E.Nom, E.Prenom, E.InfoNaissance.Date);
  TUtilitaireCorrespondanceEleve* M = nullptr;
  if (NumEleve == 0) {
    // Reached only without an exact match, so M is non-null below only for an approximate one.
    M = CorrespondanceElevesKrT();
    NumEleve = M ? CandidatCorrespondanceKrT(*M, E, ClasseBaseDeKrT(*T, NClasseKrT)) : 0;
    // A student found by no means is passed over.
    if (NumEleve == 0) return 0;
  }
  // 2.
  const TypeEleve Base = Eleves->Lire(NumEleve);
  TypeCoordonnees A;
  Adresses->InitialiserContenu(A);
  // A direct update starts from the existing address, so fields missing from the export survive. A
  // staged student starts from a blank one and carries only what the export gives.
  if (!M) Eleves->LireCoordonnees(NumEleve, A);
  // The export's identity is saved before E is overwritten with the base record.
  const String Nom = E.Nom, Prenom = E.Prenom, National = E.NumeroNational;
  const TDateTime Naissance = E.InfoNaissance.Date;
  E = Base;
  // After an exact match the base's own spelling is kept; after an approximate one the export's
  // identity replaces it.
  if (M) {
    E.Nom = Nom;
    E.Prenom = Prenom;
    E.InfoNaissance.Date = Naissance;
  }
  TypeEleveKrT L{};
  L.IdentKrT = Ident;
  L.NumEleveVLT = NumEleve;
  // 3.
  const TDateTime Sortie = AFichier.ChampExiste(u"DATESORT") ? AFichier.LireDate(u"DATESORT") : Base.DateSortieEtablissement;
  L.DateSortieEtablissement = Sortie;
  // An exported leaving date of 0 cancels the one in the base. If the DATESORT field is missing,
  // Sortie is the base's own date and nothing is cancelled.
  if (!M && Sortie == 0 && Base.DateSortieEtablissement != 0)
    AppelEleve([&](IServiceEleve& S) { S.ModifierDateSortieEtablissement(NumEleve, 0, true); });
  // 4.
  String Prenom2 = AFichier.LireChaine(u"PRENOM2");
  String Prenom3 = AFichier.LireChaine(u"PRENOM3");
  TraiterPrenomsEleveImportDonnees(E.Prenom, Base.Prenom2, Base.Prenom3, Prenom2, Prenom3);
  E.Prenom2 = Prenom2;
  E.Prenom3 = Prenom3;
  // The presence of the field decides, so an empty NNA clears the base number.
  if (AFichier.ChampExiste(u"NNA")) E.NumeroNational = National;
  LireDetailsEleveKrT(AFichier, *T, M, A, E);
  E.DateSortieEtablissement = Sortie;
  // 5.
  if (M) {
    L.NumEleveCorrespondance = StagerEleveKrT(*M, E, A);
  } else {
    if (!AppelEleve([&](IServiceEleve& S) { S.ModifierSurModeleAvecCoordonnees(NumEleve, E, A, true, false); }))
      ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
    // Only a private number above 99999 is replaced: 4012 stays, whereas the largest Cardinal left
    // by an earlier withdrawal gives way to the export's.
    if (Base.IdPrv > 99999) ModifierIdPrvEleveKrT(AFichier, *Eleves, NumEleve);
  }
  T->XiEleveKrT->Creer(L);
  // 6. and 7. on the base student.
  const TDateTime Reference = DateReferenceMAJKrT();
  // Declared before the move on the next line, so that it remembers the caller's article and not
  // this student's.
  const TGardeEleveCourantKrT Garde(*Eleves);
  Eleves->Courant().Acceder(NumEleve);
  // The class comparison is skipped only for an exact match who has left by the reference date.
  // With a reference of 12 November, leaving on the 12th skips it and leaving on the 13th does
  // not. Groups are compared in every case.
  if (!(!M && Sortie != 0 && std::floor(Sortie) <= Reference)) {
    TBaseXiDor* B = BaseXiDorHelpers();
    const TRequetesEleveVlt* Requetes = B ? B->Requetes<TRequetesEleveVlt>() : nullptr;
    // The class is taken on the day after the reference, the earliest day on which a student who
    // already has a class could enter another.
    const Cardinal C0 = Requetes ? Requetes->GetClasseDeLEleveALaDate(NumEleve, Reference + 1) : 0;
    const TXiClasse* Classes = TableCourante<TXiClasse>();
    if (IdentClasse != 0 && NClasseKrT != 0) {
      // Classes are compared by exact name. A name unknown to the base proposes the import's class
      // by its own article, which the true flag records; the same class on both sides adds no row.
      const String NomClasse = T->XiClasseKrT->Lire(NClasseKrT).CodeKrT;
      const Cardinal C1 = Classes && !NomClasse.empty() ? Classes->ChercherParNomExact(NomClasse) : 0;
      if (C1 == 0)
        AjouterChangementClasseKrT(Base, C0, NClasseKrT, true, Reference);
      else if (C1 != C0)
        AjouterChangementClasseKrT(Base, C0, C1, false, Reference);
    } else if (IdentClasse == 0 && C0 != 0) {
      // Only an export identifier of 0 means that he leaves his class. A non-zero identifier whose
      // class was not kept proposes nothing.
      AjouterChangementClasseKrT(Base, C0, 0, false, Reference);
    }
  }
  AjouterChangementsGroupesKrT(AFichier, *T, Ident, NumEleve, L.NumEleveCorrespondance, Reference);
  return 0;
}

// Rows are stored under the export's student identifier, with no student number yet; the student
// readers add it later.
Integer LireRelationsGroupeEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiGroupeKrT || !T->XiRelationGroupeEleveKrT) return 0;
  TypeRelationGroupeEleveKrT R{};
  R.IdentEleveKRT = EntierKrT(AFichier, u"IELEVE");
  R.IdGroupeKrT = EntierKrT(AFichier, u"IGROUPE");
  const Cardinal NGroupe = T->XiGroupeKrT->NumeroDeIdent(R.IdGroupeKrT);
  // A membership of a group that was not kept is dropped.
  if (NGroupe == 0) return 0;
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  if (T->XiGroupeKrT->Lire(NGroupe).GAEV) {
    const TDateTime Debut = AFichier.ChampExiste(u"DATEDEB") ? AFichier.LireDate(u"DATEDEB") : 0;
    const TDateTime Fin = AFichier.ChampExiste(u"DATEFIN") ? AFichier.LireDate(u"DATEFIN") : 0;
    // A period wholly outside the school year is dropped, and the others are cut to it: with a
    // year starting on 1 September, 20 August to 30 September becomes 1 to 30 September.
    if (Debut > Derniere || Fin < Premiere) return 0;
    R.Debut = std::max(Debut, Premiere);
    R.Fin = std::min(Fin, Derniere);
  } else {
    // Only GAEV groups have dated memberships; the others run for the whole year, whatever dates
    // the record has.
    R.Debut = Premiere;
    R.Fin = Derniere;
  }
  T->XiRelationGroupeEleveKrT->Creer(R);
  return 0;
}

Integer LireRelationsMatiereEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationMatiereEleveKrT) return 0;
  TypeRelationMatiereEleveKrT R{};
  // A missing ANNEE field counts as the current year.
  R.Annee = AFichier.ChampExiste(u"ANNEE") && AFichier.LireNombre(u"ANNEE") != 0 ? IA_Precedente : IA_EnCours;
  R.IdentMatiereKrT = EntierKrT(AFichier, u"IMAT");
  R.IdentEleveKrT = EntierKrT(AFichier, u"IELE");
  R.Ordre = EntierKrT(AFichier, u"ORDRE");
  // A second choice of the same year, subject and student is refused by the table's key.
  T->XiRelationMatiereEleveKrT->Creer(R);
  return 0;
}

// Ties existing memberships to the base student by exact identity only. When he is not found, 0 is
// written, which also removes a number set before.
Integer MettreAJourGroupesElevesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationGroupeEleveKrT) return 0;
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  const String Nom = AFichier.LireChaine(u"NOM");
  const String Prenom = AFichier.LireChaine(u"PRENOM");
  const TDateTime Naissance = AFichier.LireDate(u"DATEN");
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  const Cardinal Eleve = Eleves ? Eleves->ChercherParNomPrenomNaissance(Nom, Prenom, Naissance) : 0;
  for (const Cardinal N : RelationsDeEleveKrT(*T->XiRelationGroupeEleveKrT, Ident)) {
    TypeRelationGroupeEleveKrT R = T->XiRelationGroupeEleveKrT->Lire(N);
    R.NumEleveVLT = Eleve;
    T->XiRelationGroupeEleveKrT->Modifier(N, R);
  }
  return 0;
}

void AffecterGroupesEleveKrT(TFichierDBase& AFichier, Cardinal AIdentKrT, Cardinal ANumeroEleve, bool AStage,
                             bool ARelationsDepuis2011) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationGroupeEleveKrT) return;
  TXiRelationGroupeEleveKrT& Relations = *T->XiRelationGroupeEleveKrT;
  // The rows already exist with their dates, so they are only stamped and marked for treatment.
  // The IG fields are then ignored, even if no row was found.
  if (ARelationsDepuis2011) {
    for (const Cardinal N : RelationsDeEleveKrT(Relations, AIdentKrT)) {
      TypeRelationGroupeEleveKrT R = Relations.Lire(N);
      (AStage ? R.NumEleveCorrespondance : R.NumEleveVLT) = ANumeroEleve;
      R.ATraiter = true;
      Relations.Modifier(N, R);
    }
    return;
  }
  if (!T->XiGroupeKrT) return;
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  // A dBASE table has at most 255 fields: the walk ends with them.
  for (Integer I = 1; I <= 255 && AFichier.ChampExiste(u"IG" + IntToStr(I)); ++I) {
    // The walk stops at the first missing field, so IG4 is not read when IG3 does not exist. An
    // unknown group is skipped without ending it.
    const Cardinal Groupe = EntierKrT(AFichier, u"IG" + IntToStr(I));
    if (T->XiGroupeKrT->NumeroDeIdent(Groupe) == 0) continue;
    TypeRelationGroupeEleveKrT R{};
    R.IdGroupeKrT = Groupe;
    R.IdentEleveKRT = AIdentKrT;
    (AStage ? R.NumEleveCorrespondance : R.NumEleveVLT) = ANumeroEleve;
    // The numbered fields have no dates, so the membership covers the whole school year.
    R.Debut = Premiere;
    R.Fin = Derniere;
    R.ATraiter = true;
    Relations.Creer(R);
  }
}

}  // namespace qv
