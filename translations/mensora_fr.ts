<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AreaPage</name>
    <message>
        <source>Diagram: a circle with its radius r</source>
        <translation>Figure&#xa0;: un disque avec son rayon r</translation>
    </message>
    <message>
        <source>Diagram: a sector of a circle with its angle a degrees and its radius r</source>
        <translation>Figure&#xa0;: un secteur de disque avec son angle a en degrés et son rayon r</translation>
    </message>
    <message>
        <source>Diagram: an ellipse with its short diameter a and its long diameter b</source>
        <translation>Figure&#xa0;: une ellipse avec son petit axe a et son grand axe b</translation>
    </message>
    <message>
        <source>Diagram: a square with its side a</source>
        <translation>Figure&#xa0;: un carré avec son côté a</translation>
    </message>
    <message>
        <source>Diagram: a rectangle with its base b and its height h</source>
        <translation>Figure&#xa0;: un rectangle avec sa base b et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a parallelogram with its base b and its perpendicular height h</source>
        <translation>Figure&#xa0;: un parallélogramme avec sa base b et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a triangle with its base b and its perpendicular height h</source>
        <translation>Figure&#xa0;: un triangle avec sa base b et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a trapezium with its top b1, its bottom b2 and its perpendicular height h</source>
        <translation>Figure&#xa0;: un trapèze avec sa petite base b1, sa grande base b2 et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a rhombus with its diagonals d1 and d2</source>
        <translation>Figure&#xa0;: un losange avec ses diagonales d1 et d2</translation>
    </message>
    <message>
        <source>Diagram: a flat ring with the diameter d1 of its hole and its outer diameter d2</source>
        <translation>Figure&#xa0;: un anneau plat avec le diamètre d1 de son trou et son diamètre extérieur d2</translation>
    </message>
    <message>
        <source>Formula: pi r squared</source>
        <translation>Formule&#xa0;: pi r au carré</translation>
    </message>
    <message>
        <source>Formula: a over 360, times pi r squared</source>
        <translation>Formule&#xa0;: a sur 360, fois pi r au carré</translation>
    </message>
    <message>
        <source>Formula: pi a b over 4</source>
        <translation>Formule&#xa0;: pi a b sur 4</translation>
    </message>
    <message>
        <source>Formula: a squared</source>
        <translation>Formule&#xa0;: a au carré</translation>
    </message>
    <message>
        <source>Formula: b h</source>
        <translation>Formule&#xa0;: b h</translation>
    </message>
    <message>
        <source>Formula: one half b h</source>
        <translation>Formule&#xa0;: un demi b h</translation>
    </message>
    <message>
        <source>Formula: one half h, times b1 plus b2</source>
        <translation>Formule&#xa0;: un demi h, fois b1 plus b2</translation>
    </message>
    <message>
        <source>Formula: one half d1 times d2</source>
        <translation>Formule&#xa0;: un demi d1 fois d2</translation>
    </message>
    <message>
        <source>Formula: one quarter pi, times d2 squared minus d1 squared</source>
        <translation>Formule&#xa0;: un quart pi, fois d2 au carré moins d1 au carré</translation>
    </message>
    <message>
        <source>Please input the length of the base!</source>
        <translation>Veuillez saisir la longueur de la base&#xa0;!</translation>
    </message>
    <message>
        <source>b = length of base</source>
        <translation>b = base</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Area of a Circle</source>
        <translation>Aire d&apos;un disque</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = rayon</translation>
    </message>
    <message>
        <source><byte value="xd"/>A closed plane curve every point of which has equaldistant amounts from two or more point from a given fixed point.</source>
        <translation><byte value="xd"/>La surface limitée par une courbe plane fermée dont tous les points sont à la même distance d&apos;un point fixe, le centre.</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Area of a Sector</source>
        <translation>Aire d&apos;un secteur</translation>
    </message>
    <message>
        <source>a = angle of sector</source>
        <translation>a = angle en degrés</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A slice of a circle radiating out from its centre.</source>
        <translation><byte value="xd"/><byte value="xd"/>Une part de disque, comme une part de tarte, qui part de son centre.</translation>
    </message>
    <message>
        <source>Please input the angle of the sector!</source>
        <translation>Veuillez saisir l&apos;angle du secteur&#xa0;!</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Area of an Ellipse</source>
        <translation>Aire d&apos;une ellipse</translation>
    </message>
    <message>
        <source>a = short diameter</source>
        <translation>a = petit axe</translation>
    </message>
    <message>
        <source>b = long diameter</source>
        <translation>b = grand axe</translation>
    </message>
    <message>
        <source><byte value="xd"/>One description of an ellipse is a squashed,<byte value="xd"/>stretched or otherwise distorted circle.</source>
        <translation><byte value="xd"/>On peut voir une ellipse comme un cercle aplati,<byte value="xd"/>étiré ou déformé d&apos;une autre façon.</translation>
    </message>
    <message>
        <source>Please input the minimum diameter!</source>
        <translation>Veuillez saisir le petit axe&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the maximum diameter!</source>
        <translation>Veuillez saisir le grand axe&#xa0;!</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Area of a Square</source>
        <translation>Aire d&apos;un carré</translation>
    </message>
    <message>
        <source><byte value="xd"/>A plane geometric figure having four equal<byte value="xd"/>sides and four right angles.</source>
        <translation><byte value="xd"/>Une figure plane qui a quatre côtés de même<byte value="xd"/>longueur et quatre angles droits.</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Area of a Rectangle</source>
        <translation>Aire d&apos;un rectangle</translation>
    </message>
    <message>
        <source><byte value="xd"/>A parallelogram having four right angles and the<byte value="xd"/>opposite sides are the same length.</source>
        <translation><byte value="xd"/>Un parallélogramme qui a quatre angles droits et<byte value="xd"/>dont les côtés opposés ont la même longueur.</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogr.</translation>
    </message>
    <message>
        <source>Area of a Parallelogram</source>
        <translation>Aire d&apos;un parallélogramme</translation>
    </message>
    <message>
        <source><byte value="xd"/>A quadrilateral whose opposite<byte value="xd"/>sides are parallel and equal in length.</source>
        <translation><byte value="xd"/>Un quadrilatère dont les côtés opposés<byte value="xd"/>sont parallèles et de même longueur.</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Area of a Triangle</source>
        <translation>Aire d&apos;un triangle</translation>
    </message>
    <message>
        <source>There are several triangles, ie; An Equilateral: All sides are the same length and all the angles are equal. An Isosceles: Two sides are of the same length and two angles are of equal size. A Scalene: All the sides are of different length and all the angles are of different sizes.</source>
        <translation>Il existe plusieurs sortes de triangles. Équilatéral&#xa0;: tous les côtés ont la même longueur et tous les angles sont égaux. Isocèle&#xa0;: deux côtés ont la même longueur et deux angles sont égaux. Quelconque&#xa0;: tous les côtés ont des longueurs différentes et tous les angles sont différents.</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Area of a Trapezium</source>
        <translation>Aire d&apos;un trapèze</translation>
    </message>
    <message>
        <source>b1 = length of top</source>
        <translation>b1 = petite base</translation>
    </message>
    <message>
        <source>b2 = length of bottom</source>
        <translation>b2 = grande base</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A quadrilateral having two parallel sides of unequal length.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un quadrilatère qui a deux côtés parallèles de longueurs différentes.</translation>
    </message>
    <message>
        <source>Please input the length of the top!</source>
        <translation>Veuillez saisir la longueur de la petite base&#xa0;!</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Area of a Rhombus</source>
        <translation>Aire d&apos;un losange</translation>
    </message>
    <message>
        <source>a = length of d1</source>
        <translation>a = longueur de d1</translation>
    </message>
    <message>
        <source>b = length of d2</source>
        <translation>b = longueur de d2</translation>
    </message>
    <message>
        <source>A four sided figure with all sides of opposite sides parallel and all<byte value="xd"/> sides of equal length. This diagonals bisect each other at right<byte value="xd"/>angles and also bisect the corner angles. As with the Parallelogram,<byte value="xd"/>the rhombus has equally diagonally opposite angles, sometimes known as a diamond.</source>
        <translation>Un quadrilatère dont les quatre côtés ont la même longueur et dont<byte value="xd"/>les côtés opposés sont parallèles. Ses diagonales se coupent en leur<byte value="xd"/>milieu à angle droit et partagent les angles des sommets en deux.<byte value="xd"/>Comme dans le parallélogramme, les angles opposés sont égaux.</translation>
    </message>
    <message>
        <source>Please input the length of d1!</source>
        <translation>Veuillez saisir la longueur de d1&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the length of d2!</source>
        <translation>Veuillez saisir la longueur de d2&#xa0;!</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Area of a Torus</source>
        <translation>Aire d&apos;un tore</translation>
    </message>
    <message>
        <source><byte value="xd"/>The area of the flat ring that a torus covers when seen<byte value="xd"/>from above, between its hole and its outer edge.</source>
        <translation><byte value="xd"/>L&apos;aire de l&apos;anneau plat qu&apos;un tore couvre, vu d&apos;en haut,<byte value="xd"/>entre son trou et son bord extérieur.</translation>
    </message>
    <message>
        <source>The angle of a sector cannot be more than 360 degrees.</source>
        <translation>L&apos;angle d&apos;un secteur ne peut pas dépasser 360 degrés.</translation>
    </message>
    <message>
        <source>The short diameter a cannot be longer than the long diameter b.</source>
        <translation>Le petit axe a ne peut pas être plus long que le grand axe b.</translation>
    </message>
    <message>
        <source>The diameter d1 of the hole must be smaller than the outer diameter d2.</source>
        <translation>Le diamètre d1 du trou doit être plus petit que le diamètre extérieur d2.</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Diagram: a circle with its radius r drawn from the centre to the edge</source>
        <translation>Figure&#xa0;: un cercle avec son rayon r tracé du centre jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>Diagram: a circle with an arrow running round its circumference</source>
        <translation>Figure&#xa0;: un cercle avec une flèche qui en fait le tour</translation>
    </message>
    <message>
        <source>Formula: 2 pi r</source>
        <translation>Formule&#xa0;: 2 pi r</translation>
    </message>
    <message>
        <source>Formula: c divided by pi</source>
        <translation>Formule&#xa0;: c divisé par pi</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Circumference of a Circle</source>
        <translation>Périmètre d&apos;un cercle</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = rayon</translation>
    </message>
    <message>
        <source><byte value="xd"/>A circle is a shape with all points the same distance from its center.The distance around a circle is called its circumference.</source>
        <translation><byte value="xd"/>Un cercle est une ligne dont tous les points sont à la même distance de son centre. La longueur du tour d&apos;un cercle s&apos;appelle son périmètre.</translation>
    </message>
    <message>
        <source>Please input the length of the radius!</source>
        <translation>Veuillez saisir la longueur du rayon&#xa0;!</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Diameter of a Circle</source>
        <translation>Diamètre d&apos;un cercle</translation>
    </message>
    <message>
        <source>c = circumference</source>
        <translation>c = périmètre</translation>
    </message>
    <message>
        <source><byte value="xd"/>The diameter is a straight line passing through<byte value="xd"/>the centre of a circle from one side to the other.</source>
        <translation><byte value="xd"/>Le diamètre est un segment qui passe par le centre<byte value="xd"/>d&apos;un cercle et va d&apos;un bord à l&apos;autre.</translation>
    </message>
    <message>
        <source>Please input the length of the circumference!</source>
        <translation>Veuillez saisir le périmètre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité&#xa0;: le nombre est trop grand pour le calcul</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Capacity</source>
        <translation>Contenance</translation>
    </message>
    <message>
        <source>The Answer is :-</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Clear &amp;Input</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Please input the length of the radius!</source>
        <translation>Veuillez saisir la longueur du rayon&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the perpendicular height!</source>
        <translation>Veuillez saisir la hauteur&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the length of the base!</source>
        <translation>Veuillez saisir la longueur l&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the breadth of the base!</source>
        <translation>Veuillez saisir la largeur b&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the length of any side!</source>
        <translation>Veuillez saisir la longueur d&apos;un côté&#xa0;!</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = rayon</translation>
    </message>
    <message>
        <source>h = perpendicular height</source>
        <translation>h = hauteur</translation>
    </message>
    <message>
        <source>l = length of base</source>
        <translation>l = longueur</translation>
    </message>
    <message>
        <source>b = breadth of base</source>
        <translation>b = largeur</translation>
    </message>
    <message>
        <source>a = length of any side</source>
        <translation>a = longueur d&apos;un côté</translation>
    </message>
    <message>
        <source><byte value="xd"/>A symmetrical block with all side lengths equal<byte value="xd"/>and made up of six square faces.</source>
        <translation><byte value="xd"/>Un solide régulier dont toutes les arêtes ont la même<byte value="xd"/>longueur, limité par six faces carrées.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A rectangular-shaped block made up of six rectangular faces.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un solide en forme de boîte, limité par six faces rectangulaires.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Any geometric shape that has a uniform area of cross-section.</source>
        <translation><byte value="xd"/><byte value="xd"/>Tout solide dont la section est la même sur toute sa longueur.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A solid shape with a flat base and sides meeting at a vertex.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un solide à base plane dont les faces latérales se rejoignent en un sommet.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A shape with uniform area of cross-section and circular ends.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un solide dont la section est partout la même, avec deux bases circulaires.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A perfectly rounded 3-D geometric solid.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un solide parfaitement rond.</translation>
    </message>
    <message>
        <source>A geometric solid consisting of a plane base bounded by a closed<byte value="xd"/>curve, usually a circle or an ellipse, every point of which is joined to a<byte value="xd"/>fixed point, the vertex, lying outside the plane of the base. A right<byte value="xd"/>circular cone has a vertex perpendicularly above or below the centre<byte value="xd"/>of a circular base.</source>
        <translation>Un solide formé d&apos;une base plane limitée par une courbe fermée,<byte value="xd"/>souvent un cercle ou une ellipse, dont chaque point est relié au<byte value="xd"/>sommet, un point fixe situé hors du plan de la base. Dans un cône<byte value="xd"/>de révolution, le sommet est à la verticale, au-dessus ou au-dessous<byte value="xd"/>du centre d&apos;une base circulaire.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The surface of a three-dimensional figure shaped like a doughnut.</source>
        <translation><byte value="xd"/><byte value="xd"/>La surface d&apos;un solide en forme d&apos;anneau, comme une bouée.</translation>
    </message>
    <message>
        <source>The pasted text is not a number.</source>
        <translation>Le texte collé n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The pasted number is longer than this entry can hold.</source>
        <translation>Le nombre collé est trop long pour cette case.</translation>
    </message>
    <message>
        <source>Decimals are written with a point.</source>
        <translation>Les nombres décimaux s&apos;écrivent avec un point.</translation>
    </message>
    <message>
        <source>A measure cannot be negative.</source>
        <translation>Une mesure ne peut pas être négative.</translation>
    </message>
</context>
<context>
    <name>SurfaceAreaPage</name>
    <message>
        <source>Diagram: a cube with its side a</source>
        <translation>Figure&#xa0;: un cube avec son arête a</translation>
    </message>
    <message>
        <source>Diagram: a cuboid with its height h, its length l and its breadth b</source>
        <translation>Figure&#xa0;: un pavé droit avec sa hauteur h, sa longueur l et sa largeur b</translation>
    </message>
    <message>
        <source>Diagram: a triangular prism with the breadth b of its base, its height h, its length l and the two equal sloping sides of its end</source>
        <translation>Figure&#xa0;: un prisme à base triangulaire avec la base b de son triangle, sa hauteur h, sa longueur l et les deux côtés obliques égaux du triangle</translation>
    </message>
    <message>
        <source>Diagram: a square-based pyramid with its base b and its height h</source>
        <translation>Figure&#xa0;: une pyramide à base carrée avec le côté b de sa base et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: an open cylinder with its radius r and its height h</source>
        <translation>Figure&#xa0;: un cylindre ouvert, sa surface latérale seule, avec son rayon r et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a cylinder with both ends, its radius r and its height h</source>
        <translation>Figure&#xa0;: un cylindre avec ses deux bases, son rayon r et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a sphere with its radius r</source>
        <translation>Figure&#xa0;: une sphère avec son rayon r</translation>
    </message>
    <message>
        <source>Diagram: a cone with its radius r and its height h</source>
        <translation>Figure&#xa0;: un cône, sa surface latérale seule, avec son rayon r et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a cone with its base, its radius r and its height h</source>
        <translation>Figure&#xa0;: un cône avec sa base, son rayon r et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a torus cut in half, with the radius r from its centre to the middle of its tube and the thickness h of its tube</source>
        <translation>Figure&#xa0;: un tore coupé en deux, avec le rayon r de son centre au milieu de son anneau et l&apos;épaisseur h de son anneau</translation>
    </message>
    <message>
        <source>Formula: 6 a squared</source>
        <translation>Formule&#xa0;: 6 a au carré</translation>
    </message>
    <message>
        <source>Formula: 2 times h l plus h b plus l b</source>
        <translation>Formule&#xa0;: 2 fois h l plus h b plus l b</translation>
    </message>
    <message>
        <source>Formula: b h plus l b plus 2 l times the square root of h squared plus b squared over 4</source>
        <translation>Formule&#xa0;: b h plus l b plus 2 l fois la racine carrée de h au carré plus b au carré sur 4</translation>
    </message>
    <message>
        <source>Formula: b squared plus 2 b times the square root of h squared plus b squared over 4</source>
        <translation>Formule&#xa0;: b au carré plus 2 b fois la racine carrée de h au carré plus b au carré sur 4</translation>
    </message>
    <message>
        <source>Formula: 2 pi r h</source>
        <translation>Formule&#xa0;: 2 pi r h</translation>
    </message>
    <message>
        <source>Formula: 2 pi r, times r plus h</source>
        <translation>Formule&#xa0;: 2 pi r, fois r plus h</translation>
    </message>
    <message>
        <source>Formula: 4 pi r squared</source>
        <translation>Formule&#xa0;: 4 pi r au carré</translation>
    </message>
    <message>
        <source>Formula: pi r times the square root of r squared plus h squared</source>
        <translation>Formule&#xa0;: pi r fois la racine carrée de r au carré plus h au carré</translation>
    </message>
    <message>
        <source>Formula: pi r times the square root of r squared plus h squared, plus pi r squared</source>
        <translation>Formule&#xa0;: pi r fois la racine carrée de r au carré plus h au carré, plus pi r au carré</translation>
    </message>
    <message>
        <source>Formula: 2 pi squared r h</source>
        <translation>Formule&#xa0;: 2 pi au carré r h</translation>
    </message>
    <message>
        <source>with ends</source>
        <translation>aire totale</translation>
    </message>
    <message>
        <source>with base</source>
        <translation>aire totale</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Surface Area of a Cube</source>
        <translation>Aire d&apos;un cube</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Pavé droit</translation>
    </message>
    <message>
        <source>Surface Area of a Cuboid</source>
        <translation>Aire d&apos;un pavé droit</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Surface Area of a Prism</source>
        <translation>Aire d&apos;un prisme</translation>
    </message>
    <message>
        <source>Please input the breadth of base!</source>
        <translation>Veuillez saisir la largeur b&#xa0;!</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Surface Area of a Pyramid</source>
        <translation>Aire d&apos;une pyramide</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Surface Area of a Cylinder</source>
        <translation>Aire d&apos;un cylindre</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Surface Area of a Sphere</source>
        <translation>Aire d&apos;une sphère</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Surface Area of a Cone</source>
        <translation>Aire d&apos;un cône</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Surface Area of a Torus</source>
        <translation>Aire d&apos;un tore</translation>
    </message>
    <message>
        <source>Curved Surface Area of a Cylinder</source>
        <comment>the curved surface alone, without the ends</comment>
        <translation>Aire latérale d&apos;un cylindre</translation>
    </message>
    <message>
        <source>Curved Surface Area of a Cone</source>
        <comment>the curved surface alone, without the base</comment>
        <translation>Aire latérale d&apos;un cône</translation>
    </message>
    <message>
        <source>with ends</source>
        <comment>in a record&apos;s measures: both ends counted in</comment>
        <translation>avec les deux bases</translation>
    </message>
    <message>
        <source>without ends</source>
        <comment>in a record&apos;s measures: the curved surface alone</comment>
        <translation>sans les bases</translation>
    </message>
    <message>
        <source>with base</source>
        <comment>in a record&apos;s measures: the base counted in</comment>
        <translation>avec la base</translation>
    </message>
    <message>
        <source>without base</source>
        <comment>in a record&apos;s measures: the curved surface alone</comment>
        <translation>sans la base</translation>
    </message>
    <message>
        <source>The thickness h of the tube cannot be more than twice the radius r.</source>
        <translation>L&apos;épaisseur h de l&apos;anneau ne peut pas dépasser le double du rayon r.</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>    Circum&amp;ference &amp;&amp; Diameter   </source>
        <translation>    &amp;Périmètre et diamètre   </translation>
    </message>
    <message>
        <source>     Area     </source>
        <translation>     Aire     </translation>
    </message>
    <message>
        <source>     Surfa&amp;ce Area     </source>
        <translation>     Aire des &amp;solides     </translation>
    </message>
    <message>
        <source>     Volume     </source>
        <translation>     Volume     </translation>
    </message>
    <message>
        <source>     About the Author     </source>
        <translation>     À propos de l&apos;auteur     </translation>
    </message>
</context>
<context>
    <name>VolumePage</name>
    <message>
        <source>Diagram: a cube with its side a</source>
        <translation>Figure&#xa0;: un cube avec son arête a</translation>
    </message>
    <message>
        <source>Diagram: a cuboid with its height h, its length l and its breadth b</source>
        <translation>Figure&#xa0;: un pavé droit avec sa hauteur h, sa longueur l et sa largeur b</translation>
    </message>
    <message>
        <source>Diagram: a triangular prism with the breadth b of its base, its height h and its length l</source>
        <translation>Figure&#xa0;: un prisme à base triangulaire avec la base b de son triangle, sa hauteur h et sa longueur l</translation>
    </message>
    <message>
        <source>Diagram: a pyramid with the breadth b and length l of its base and its height h</source>
        <translation>Figure&#xa0;: une pyramide avec la largeur b et la longueur l de sa base et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a cylinder with its radius r and its height h</source>
        <translation>Figure&#xa0;: un cylindre avec son rayon r et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a sphere with its radius r</source>
        <translation>Figure&#xa0;: une boule avec son rayon r</translation>
    </message>
    <message>
        <source>Diagram: a cone with its radius r and its height h</source>
        <translation>Figure&#xa0;: un cône avec son rayon r et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a truncated cone with its top radius d1, its bottom radius d2 and its height h</source>
        <translation>Figure&#xa0;: un tronc de cône avec son rayon du haut d1, son rayon du bas d2 et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a barrel with its end diameter d1, its greatest diameter d2 and its height h</source>
        <translation>Figure&#xa0;: un tonneau avec le diamètre d1 de ses fonds, son plus grand diamètre d2 et sa hauteur h</translation>
    </message>
    <message>
        <source>Diagram: a torus cut in half, with the thickness h of its tube, the diameter d1 of its hole and its outer diameter d2</source>
        <translation>Figure&#xa0;: un tore coupé en deux, avec l&apos;épaisseur h de son anneau, le diamètre d1 de son trou et son diamètre extérieur d2</translation>
    </message>
    <message>
        <source>Formula: a cubed</source>
        <translation>Formule&#xa0;: a au cube</translation>
    </message>
    <message>
        <source>Formula: h l b</source>
        <translation>Formule&#xa0;: h l b</translation>
    </message>
    <message>
        <source>Formula: h l b over 2</source>
        <translation>Formule&#xa0;: h l b sur 2</translation>
    </message>
    <message>
        <source>Formula: h l b over 3</source>
        <translation>Formule&#xa0;: h l b sur 3</translation>
    </message>
    <message>
        <source>Formula: pi r squared h</source>
        <translation>Formule&#xa0;: pi r au carré h</translation>
    </message>
    <message>
        <source>Formula: four thirds pi r cubed</source>
        <translation>Formule&#xa0;: quatre tiers pi r au cube</translation>
    </message>
    <message>
        <source>Formula: pi r squared h over 3</source>
        <translation>Formule&#xa0;: pi r au carré h sur 3</translation>
    </message>
    <message>
        <source>Formula: pi h, times d1 squared plus d1 d2 plus d2 squared, over 3</source>
        <translation>Formule&#xa0;: pi h, fois d1 au carré plus d1 d2 plus d2 au carré, sur 3</translation>
    </message>
    <message>
        <source>Formula: one twelfth pi h, times 2 d2 squared plus d1 squared</source>
        <translation>Formule&#xa0;: un douzième pi h, fois 2 d2 au carré plus d1 au carré</translation>
    </message>
    <message>
        <source>Formula: pi squared h squared, times d1 plus d2, over 8</source>
        <translation>Formule&#xa0;: pi au carré h au carré, fois d1 plus d2, sur 8</translation>
    </message>
    <message>
        <source>Please input the smaller diameter!</source>
        <translation>Veuillez saisir le plus petit diamètre&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the greater diameter!</source>
        <translation>Veuillez saisir le plus grand diamètre&#xa0;!</translation>
    </message>
    <message>
        <source>d1 = smaller diameter</source>
        <translation>d1 = petit diamètre</translation>
    </message>
    <message>
        <source>d2 = greater diameter</source>
        <translation>d2 = grand diamètre</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Volume of a Cube</source>
        <translation>Volume d&apos;un cube</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Pavé droit</translation>
    </message>
    <message>
        <source>Volume of a Cuboid</source>
        <translation>Volume d&apos;un pavé droit</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Volume of a Prism</source>
        <translation>Volume d&apos;un prisme</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Volume of a Pyramid</source>
        <translation>Volume d&apos;une pyramide</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Volume of a Cylinder</source>
        <translation>Volume d&apos;un cylindre</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>Volume of a Sphere</source>
        <translation>Volume d&apos;une boule</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Volume of a Cone</source>
        <translation>Volume d&apos;un cône</translation>
    </message>
    <message>
        <source>Truncated Cone</source>
        <translation>Tronc de cône</translation>
    </message>
    <message>
        <source>Volume of a Truncated Cone</source>
        <translation>Volume d&apos;un tronc de cône</translation>
    </message>
    <message>
        <source>d1 = smaller radius</source>
        <translation>d1 = petit rayon</translation>
    </message>
    <message>
        <source>d2 = greater radius</source>
        <translation>d2 = grand rayon</translation>
    </message>
    <message>
        <source>A geometric solid consisting of a plane base bounded by a closed<byte value="xd"/>curve, usually a circle or an ellipse, every point of which is joined to a<byte value="xd"/>fixed point, the vertex, lying outside the plane of the base. A right<byte value="xd"/>circular cone has a vertex perpendicularly above or below the centre<byte value="xd"/>of a circular base with the tip missing.</source>
        <translation>Un solide formé d&apos;une base plane limitée par une courbe fermée,<byte value="xd"/>souvent un cercle ou une ellipse, dont chaque point est relié au<byte value="xd"/>sommet, un point fixe situé hors du plan de la base. Dans un cône<byte value="xd"/>de révolution, le sommet est à la verticale du centre d&apos;une base<byte value="xd"/>circulaire&#xa0;; dans un tronc de cône, la pointe est coupée.</translation>
    </message>
    <message>
        <source>Please input the smaller radius!</source>
        <translation>Veuillez saisir le plus petit rayon&#xa0;!</translation>
    </message>
    <message>
        <source>Please input the greater radius!</source>
        <translation>Veuillez saisir le plus grand rayon&#xa0;!</translation>
    </message>
    <message>
        <source>Barrel</source>
        <translation>Tonneau</translation>
    </message>
    <message>
        <source>Volume of a Barrel</source>
        <translation>Volume d&apos;un tonneau</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A cylinder type vessel with bulging sides and flat circular ends.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un récipient proche du cylindre, aux flancs bombés et aux fonds plats et ronds.</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Volume of a Torus</source>
        <translation>Volume d&apos;un tore</translation>
    </message>
    <message>
        <source> Put your figure in here </source>
        <translation> Tapez votre nombre ici </translation>
    </message>
    <message>
        <source> Click here to calculate </source>
        <translation> Cliquez ici pour calculer </translation>
    </message>
    <message>
        <source>The smaller radius d1 cannot be larger than the greater radius d2.</source>
        <translation>Le petit rayon d1 ne peut pas être plus grand que le grand rayon d2.</translation>
    </message>
    <message>
        <source>The end diameter d1 cannot be larger than the middle diameter d2.</source>
        <translation>Le diamètre d1 des fonds ne peut pas être plus grand que le diamètre d2 au milieu.</translation>
    </message>
    <message>
        <source>The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube.</source>
        <translation>Le diamètre extérieur d2 doit être égal au diamètre d1 du trou plus deux fois l&apos;épaisseur h de l&apos;anneau.</translation>
    </message>
</context>
<context>
    <name>mensora::AboutPage</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>The British flag</source>
        <translation>Le drapeau britannique</translation>
    </message>
    <message>
        <source>Rule Britannia</source>
        <translation>Rule Britannia</translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Made in England</translation>
    </message>
    <message>
        <source>Please visit me at :-</source>
        <translation>Visitez mon site&#xa0;:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Signez mon livre d&apos;or, s&apos;il vous plaît </translation>
    </message>
    <message>
        <source>Mensora is written in C++ with the Qt toolkit. Please send any comments to the e-mail address below.</source>
        <translation>Mensora est écrit en C++ avec la bibliothèque Qt. Envoyez vos remarques à l&apos;adresse e-mail ci-dessous.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Please send me free updates of Mensora as they are developed.</source>
        <translation>Merci de m&apos;envoyer gratuitement les mises à jour de Mensora dès qu&apos;elles sortent.</translation>
    </message>
    <message>
        <source>Where on the planet do you live, and where did you download Mensora from?</source>
        <translation>Où habitez-vous sur la planète, et où avez-vous téléchargé Mensora&#xa0;?</translation>
    </message>
</context>
<context>
    <name>mensora::HelpForm</name>
    <message>
        <source>There are Four sections to choose from;</source>
        <translation>Vous avez le choix entre quatre parties&#xa0;:</translation>
    </message>
    <message>
        <source>Circle, Area, Surface Area and Volume.</source>
        <translation>Cercle, Aire, Aire des solides et Volume.</translation>
    </message>
    <message>
        <source>For the calculations used in this program &quot;Pi&quot; has</source>
        <translation>Pour les calculs de ce programme, « pi » a été</translation>
    </message>
    <message>
        <source>been rounded off to 10 decimal places.</source>
        <translation>arrondi à 10 décimales.</translation>
    </message>
    <message>
        <source>Don&apos;t forget, this is only to be used as a leaning guide,</source>
        <translation>N&apos;oubliez pas&#xa0;: ce programme est seulement une aide pour apprendre,</translation>
    </message>
    <message>
        <source>not to be used solely for homework maths, so no cheating.</source>
        <translation>pas un moyen de faire les devoirs de maths à votre place&#xa0;: pas de triche&#xa0;!</translation>
    </message>
    <message>
        <source>Please NOTE, I am NOT a maths teacher,</source>
        <translation>ATTENTION&#xa0;: je ne suis PAS professeur de maths,</translation>
    </message>
    <message>
        <source>so I will be pleased for any feedback if and</source>
        <translation>je serai donc ravi de recevoir vos remarques</translation>
    </message>
    <message>
        <source>when errors are found...</source>
        <translation>si vous trouvez des erreurs...</translation>
    </message>
    <message>
        <source>Mensora icon</source>
        <translation>Icône de Mensora</translation>
    </message>
    <message>
        <source>Mensora Help</source>
        <translation>Aide de Mensora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Par %1</translation>
    </message>
</context>
<context>
    <name>mensora::MainForm</name>
    <message>
        <source>Mensora icon</source>
        <translation>Icône de Mensora</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Écrit par</translation>
    </message>
</context>
<context>
    <name>mensora::MainMenu</name>
    <message>
        <source>  &amp;No Decimal point</source>
        <translation>  &amp;Aucune décimale</translation>
    </message>
    <message>
        <source>  &amp;1 decimal point</source>
        <translation>  &amp;1 décimale</translation>
    </message>
    <message>
        <source>  &amp;2 decimal point</source>
        <translation>  &amp;2 décimales</translation>
    </message>
    <message>
        <source>  &amp;3 decimal point</source>
        <translation>  &amp;3 décimales</translation>
    </message>
    <message>
        <source>  &amp;4 decimal point</source>
        <translation>  &amp;4 décimales</translation>
    </message>
    <message>
        <source>  &amp;5 decimal point</source>
        <translation>  &amp;5 décimales</translation>
    </message>
    <message>
        <source>  &amp;6 decimal point</source>
        <translation>  &amp;6 décimales</translation>
    </message>
    <message>
        <source>  &amp;7 decimal point</source>
        <translation>  &amp;7 décimales</translation>
    </message>
    <message>
        <source>  &amp;8 decimal point</source>
        <translation>  &amp;8 décimales</translation>
    </message>
    <message>
        <source>  &amp;9 decimal point</source>
        <translation>  &amp;9 décimales</translation>
    </message>
    <message>
        <source>1&amp;0 decmial point</source>
        <translation>1&amp;0 décimales</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>Calculs dé&amp;taillés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Decimal Point</source>
        <translation>&amp;Décimales</translation>
    </message>
    <message>
        <source>U&amp;nits</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>&amp;No unit</source>
        <translation>&amp;Aucune unité</translation>
    </message>
</context>
<context>
    <name>mensora::MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>mensora::PageBinding</name>
    <message>
        <source>About the shape</source>
        <translation>À propos de la forme</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Choose the shape to work out; the arrow keys move between shapes</source>
        <translation>Choisissez la forme à calculer&#xa0;; les flèches passent d&apos;une forme à l&apos;autre</translation>
    </message>
    <message>
        <source>How the answer is worked out from the measures</source>
        <translation>Comment le résultat est calculé à partir des mesures</translation>
    </message>
    <message>
        <source>The shape with its measures marked by their letters</source>
        <translation>La forme avec ses mesures repérées par leurs lettres</translation>
    </message>
    <message>
        <source>Work out the answer</source>
        <translation>Calculer le résultat</translation>
    </message>
    <message>
        <source>Empty the entries and the answer</source>
        <translation>Vider les champs et le résultat</translation>
    </message>
    <message>
        <source>Unit of the answer</source>
        <translation>Unité du résultat</translation>
    </message>
</context>
<context>
    <name>mensora::Settings</name>
    <message>
        <source>The settings file %1 is not in a format that can be written</source>
        <translation>Le fichier de réglages %1 n&apos;est pas dans un format modifiable</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1</source>
        <translation>Impossible d&apos;enregistrer les réglages dans %1</translation>
    </message>
</context>
<context>
    <name>mensora::Tape</name>
    <message>
        <source>The tape cannot be written to %1: it is kept for this run only.</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: les calculs ne sont gardés que jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The tape file could not be read: it was moved to %1 and the tape starts empty.</source>
        <translation>Le fichier des calculs était illisible&#xa0;: il a été déplacé vers %1 et la liste repart vide.</translation>
    </message>
    <message>
        <source>Some lines of the tape file could not be read: they were moved to %1.</source>
        <translation>Certaines lignes du fichier des calculs étaient illisibles&#xa0;: elles ont été déplacées vers %1.</translation>
    </message>
    <message>
        <source>Older records are kept in %1.</source>
        <translation>Les calculs plus anciens sont conservés dans %1.</translation>
    </message>
</context>
<context>
    <name>mensora::Tray</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>mensora::WorkingForm</name>
    <message>
        <source>d MMM yyyy, HH:mm</source>
        <translation>d MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Calculs détaillés</translation>
    </message>
    <message>
        <source>Records of the working</source>
        <translation>Calculs enregistrés</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save the Working</source>
        <translation>Enregistrer les calculs</translation>
    </message>
    <message>
        <source>/working</source>
        <translation>/calculs</translation>
    </message>
    <message>
        <source>Print the Working</source>
        <translation>Imprimer les calculs</translation>
    </message>
    <message>
        <source>Clear the tape? Every record of the working is removed.</source>
        <translation>Vider la liste&#xa0;? Tous les calculs enregistrés seront supprimés.</translation>
    </message>
</context>
</TS>
