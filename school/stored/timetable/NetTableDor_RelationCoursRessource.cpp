/*
 * Converts course-resource links between their stored layouts and the in-memory record, turning
 * stored idents into table numbers and back. Layouts with a full link share LireRelation, and the
 * older teacher-only layouts share LireRelationProfesseur. The latter leave the alternation and
 * the subject to TraiterPostLecture, which runs once the base is read. One older layout also
 * carries an owner teacher, which becomes a separate deletion right on the course. Instancier ties
 * this together: it refuses bases whose records cannot be read field by field, declares the table
 * and registers the post-read converter where it is needed.
 */
#include "school/stored/timetable/NetTableDor_RelationCoursRessource.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/Version.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// Highest genre byte accepted when a link is read.
constexpr Byte cDernierGenreRessource = static_cast<Byte>(Salle);

// The resource's number in the table of its genre (required); a genre above the last one is
// an error and leaves the genre and the resource 0, with no lookup.
void LireRessource(TNetXiDor& ATable, Byte AGenre, Cardinal AIdent, TypeRelationCoursRessource& AXi,
                   TRef<IErreur>& AErreur) {
  // Tested on the raw byte, before the cast, so that no value outside the enumeration reaches the
  // choice of table. The error does not stop the record: LireRelation goes on to the alternation,
  // the weighting and the subject.
  if (AGenre > cDernierGenreRessource) {
    ATable.AjouterErreurDeserialisation(AErreur, Texte(SRelationCoursRessourceGenreInvalide));
    AXi.GenreRessource = Professeur;
    AXi.NumeroRessource = 0;
    return;
  }
  AXi.GenreRessource = static_cast<TypeGenreRessource>(AGenre);
  // The tables by genre belong to TBaseXiVlt; on another kind of base the cast gives null and the
  // lookup is made with a null table.
  auto* Base = dynamic_cast<TBaseXiVlt*>(ATable.GetBaseXi());
  AXi.NumeroRessource = IdentVersNumero(Base ? Base->TableDeGenreRessource(AXi.GenreRessource) : nullptr, AIdent, true,
                                        0, false, AErreur, &ATable);
}

// What the current layout and the timetabling product's older ones share, in the layout's order:
// the copied fields with the course, then the resource, the alternation, the weighting and the
// subject.
template <class TNet>
void LireRelation(TNetXiDor& ATable, const TNet& ANet, TypeRelationCoursRessource& AXi, TRef<IErreur>& AErreur) {
  // Drops whatever error the caller's reference still held, so what it holds afterwards concerns
  // this record alone. It has to come before the first field is read.
  AErreur.Vider();
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  LireRessource(ATable, static_cast<Byte>(ANet.GenreRessource), ANet.IdentRessource, AXi, AErreur);
  AXi.NumeroAlternance =
      ATable.IdentVersNumero<TXiAlternance>(ANet.IdentAlternance, true, AErreur, u"IdentAlternance", ANet.Ident);
  // The weighting is the one optional reference here, hence false where the alternation and the
  // subject pass true.
  AXi.NumeroPonderation = ATable.IdentVersNumero<TXiPonderation>(ANet.IdentPonderation, false, AErreur);
  AXi.NumeroMatiere = ATable.IdentVersNumero<TXiMatiere>(ANet.IdentMatiere, true, AErreur, u"IdentMatiere", ANet.Ident);
}

// This product's teacher links: a teacher link with all weeks, compulsory; the alternation and
// the subject come from the converter once the base is read.
template <class TNet>
void LireRelationProfesseur(const TNetXiDor& ATable, const TNet& ANet, TypeRelationCoursRessource& AXi,
                            TRef<IErreur>& AErreur) {
  AErreur.Vider();
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.GenreRessource = Professeur;
  // The alternation and the subject are deliberately not looked up, as these layouts hold only a
  // course and a teacher; the converter later recognises such links by the 0 in those fields.
  AXi.NumeroRessource =
      ATable.IdentVersNumero<TXiProfesseur>(ANet.IdentProfesseur, true, AErreur, u"IdentProfesseur", ANet.Ident);
  AXi.DomaineRelation = DomaineAnneeComplete;
  AXi.RessourceObligatoire = true;
}

// The relation is named by its stored ident rather than its table number, because the right is
// attempted while the link is still being converted.
void JournaliserDroitNonCree(const TNetXiDor& ATable, Cardinal AIdentRelation, const String& ADetail) {
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                           Texte(SRelationCoursRessourceDroitNonCree, {ATable.GetNom(), AIdentRelation}), ADetail, 1);
}

}  // namespace

void CreerDroitSuppressionCoursProprietaire(const TNetXiDor& ATable, Cardinal AIdentRelation, Cardinal AProfesseur,
                                            Cardinal ACours) {
  // A right for teacher 0 would grant nothing: the owner no longer exists.
  if (AProfesseur == 0) {
    JournaliserDroitNonCree(ATable, AIdentRelation, u"professeur propriétaire inexistant");
    return;
  }
  // The try covers both getting the service and creating the right, so a refusal ends in the
  // journal and the link goes on loading.
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) {
      JournaliserDroitNonCree(ATable, AIdentRelation, u"Service non recensé IServicePrecisionDroit");
      return;
    }
    // The first pair says who receives the right, the teacher, and the second what it bears on,
    // the course.
    Services->CreerPrecisionDroit(ATable.GetBaseXi(), GPD_SuppressionCours, TypePrecisionDroitPour{GPDP_Professeur, AProfesseur},
                                  TypePrecisionDroitSur{GPDS_Cours, ACours});
  } catch (const std::exception& E) {
    JournaliserDroitNonCree(ATable, AIdentRelation, Utf8VersString(E.what()));
  }
}

void TNetRelationCoursRessource::ConvertirNetEnXi(const TypeNetRelationCoursRessource& ANet,
                                                  TypeRelationCoursRessource& AXi, TRef<IErreur>& AErreur, Integer) {
  LireRelation(*this, ANet, AXi, AErreur);
}

// Mirror of LireRelation. The genre is written beside the resource's ident because an ident can
// only be resolved in the table of its genre.
void TNetRelationCoursRessource::ConvertirXiEnNet(const TypeRelationCoursRessource& AXi,
                                                  TypeNetRelationCoursRessource& ANet, TRef<IErreur>& AErreur, Cardinal,
                                                  Integer) {
  AErreur.Vider();
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessource = AXi.GenreRessource;
  auto* Base = dynamic_cast<TBaseXiVlt*>(GetBaseXi());
  // The qualified name selects the free function, which takes a table chosen at run time; inside
  // this class the plain name finds the member template used below, whose table is fixed by its
  // type argument.
  ANet.IdentRessource = qv::NumeroVersIdent(Base ? Base->TableDeGenreRessource(AXi.GenreRessource) : nullptr,
                                            AXi.NumeroRessource, true, 0, false, AErreur, this);
  ANet.IdentAlternance = NumeroVersIdent<TXiAlternance>(AXi.NumeroAlternance, true, AErreur);
  ANet.IdentPonderation = NumeroVersIdent<TXiPonderation>(AXi.NumeroPonderation, false, AErreur);
  ANet.IdentMatiere = NumeroVersIdent<TXiMatiere>(AXi.NumeroMatiere, true, AErreur);
}

void TNetRelationCoursRessourceKRTAvant16_0_3::ConvertirNetEnXi(const TypeNetRelationCoursRessourceKRTAvant16_0_3& ANet,
                                                                TypeRelationCoursRessource& AXi, TRef<IErreur>& AErreur,
                                                                Integer) {
  LireRelation(*this, ANet, AXi, AErreur);
}

void TNetRelationCoursRessourceKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetRelationCoursRessourceKRTAvant20_0_0& ANet,
                                                                TypeRelationCoursRessource& AXi, TRef<IErreur>& AErreur,
                                                                Integer) {
  // Comes first because the deletion right below needs the course number this call puts in AXi.
  LireRelation(*this, ANet, AXi, AErreur);
  if (ANet.IdentProfesseurProprietaire == 0) return;
  // The owner may have been deleted: not found gives 0 and no error.
  TRef<IErreur> Ignoree;
  // The lookup reports into a throwaway reference, so a deleted owner leaves no error on the link.
  // For example, an owner ident 42 with no teacher behind it gives 0, and the call below journals
  // the right as not created.
  const Cardinal Professeur = qv::IdentVersNumero(TableDeBase<TXiProfesseur>(), ANet.IdentProfesseurProprietaire,
                                                  false, 0, true, Ignoree, this);
  CreerDroitSuppressionCoursProprietaire(*this, ANet.Ident, Professeur, AXi.NumeroCours);
}

void TNetRelationCoursProfesseurVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationCoursProfesseurVLTAvant11_0_0& ANet,
                                                                 TypeRelationCoursRessource& AXi, TRef<IErreur>& AErreur,
                                                                 Integer) {
  LireRelationProfesseur(*this, ANet, AXi, AErreur);
}

void TNetRelationCoursProfesseurVLTAvant20_0_0::ConvertirNetEnXi(const TypeNetRelationCoursProfesseurVLTAvant20_0_0& ANet,
                                                                 TypeRelationCoursRessource& AXi, TRef<IErreur>& AErreur,
                                                                 Integer) {
  LireRelationProfesseur(*this, ANet, AXi, AErreur);
}

// Looks at every link in the table, not just the teacher ones, and changes only fields still at 0,
// so running it again leaves links already filled untouched.
void TConvertisseurRelationCoursProfesseurVLT::TraiterPostLecture() {
  auto* Relations = FBase ? FBase->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  if (!Relations) return;
  const auto* Alternances = FBase->ChercherTable<TXiAlternance>();
  const auto* Matieres = FBase->ChercherTable<TXiMatiere>();
  const Cardinal AlternanceVide = Alternances ? Alternances->GetNumeroParOrigine(OCA_Vide) : 0;
  const Cardinal MatiereVide = Matieres ? Matieres->NumeroMatiereVide() : 0;
  // The numbers are collected first so that the walk over the table is finished before any article
  // is modified.
  std::vector<Cardinal> Numeros;
  TypeParcoursXi Parcours;
  Relations->InitialiserParcours(Parcours);
  while (Relations->Suivant(Parcours)) Numeros.push_back(Parcours.FNumero);
  for (const Cardinal N : Numeros) {
    TypeRelationCoursRessource R = Relations->Lire(N);
    bool Change = false;
    // The comma keeps both assignments under the one condition. With an empty alternation numbered
    // 3, a link with alternation 0 and subject 7 takes alternation 3 and keeps subject 7.
    if (R.NumeroAlternance == 0 && AlternanceVide != 0) R.NumeroAlternance = AlternanceVide, Change = true;
    if (R.NumeroMatiere == 0 && MatiereVide != 0) R.NumeroMatiere = MatiereVide, Change = true;
    // Links that needed nothing are not written back, which avoids pointless modifications.
    if (Change) Relations->ModifierArticleSansControle(N, R);
  }
}

TNetXi* TInstanciateurRelationCoursRessource::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  const TypeVersion Version = ANetBase->GetVersion();
  // Every layout of a base that has the table is read field by field, but for the planning
  // product's bases before 8.0.0, whose records are raw blocks: the group name, a string, would
  // be read as a pointer's bytes.
  if (ChoisirLayout(Produit, Version, false) == &FabriqueNetXi<TNetRelationCoursRessource> &&
      !FormatEnregistrementProduit(Produit, Version).ChampParChamp)
    throw EExceptionLectureStream(Texte(SRelationCoursRessourceLectureEnBloc,
                                        {String(u"RELATIONCOURSRESSOURCE"), IntToStr(static_cast<Integer>(Produit)),
                                         VersionEnChaine(Version, u".")}));
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  // The version bound is strict: a PQV_VELTRAC base at 19 gets the converter, one at 20 does not.
  // The Get test avoids registering it twice under the same name. The converter keeps a plain
  // pointer to the base, which must therefore still exist when TraiterPostLecture runs.
  if (C && Produit == PQV_VELTRAC && VersionInferieure(Version, CreerVersion({20})) &&
      !C->Get(CNomConvertisseurRelationCoursProfesseurVLT))
    C->AjouterTranslateur(CNomConvertisseurRelationCoursProfesseurVLT,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurRelationCoursProfesseurVLT>(ANetBase->GetBaseXi()))));
  return Table;
}

// Points the stored name at the Instancier above, so that the refusal and the converter
// registration take part when the table is instantiated.
QV_INSTANCIATEUR_NET_DOR(RELATIONCOURSRESSOURCE, &TInstanciateurRelationCoursRessource::Instancier)

}  // namespace qv
