# Writes drawing.dxf, the DXF fixture of the scene tests, with ezdxf (Debian package python3-ezdxf).
# The committed file was made with it; running this again is only needed to change the fixture.
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
# A closed square 200 x 200 with its lower left corner at the origin.
msp.add_lwpolyline([(0, 0), (200, 0), (200, 200), (0, 200)], close=True)
# A circle in the middle and one diagonal.
msp.add_circle((100, 100), radius=50)
msp.add_line((0, 0), (200, 200))
# A half-circle bulge on top of the square: from (200, 200) to (0, 200) through (100, 300).
msp.add_lwpolyline([(200, 200, 0, 0, 1.0), (0, 200)], format="xyseb")
# A quarter arc right of the square, centre (200, 0), from 0 to 90 degrees, radius 100.
msp.add_arc((200, 0), radius=100, start_angle=0, end_angle=90)
doc.saveas("drawing.dxf")
